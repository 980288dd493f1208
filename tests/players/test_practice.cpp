// The practice kicker and the follower.
#include <cmath>

#include "players/PlayerFixture.h"
#include "players/getplayer.h"
#include "players/kik.h"
#include "players/PracticeBallReturn.h"

namespace {
using platform::Vector3;

// Builds the practice kicker, the marker and the ball return by hand and checks each through the
// frames it runs. The key tests run frames once after adding the objects, hold K over at least one
// more frame so the kicker sees it, then read the ball's summed impulse and its kicked flag.
class PracticeTest : public PlayerFixture {
 protected:
  // Facing +x, the ball at its feet.
  kik* AddKicker() {
    platform::GameObject* go = platform::CreateObject("Kicker");
    go->transform()->setEulerAngles({0, 90, 0});
    go->AddComponent<platform::Animation>()->AddClip(kik::kShot, 0.75f, platform::WrapMode::Once);
    return go->AddComponent<kik>();
  }
  // The impulse after a single frame of K: 1500 long and raised 4.5 degrees from +x, so about 1495
  // along x and 118 up.
  static Vector3 WeakestShot() {
    const float lift = 4.5f * platform::kDeg2Rad;
    return Vector3(std::cos(lift), std::sin(lift), 0) * 1500.0f;
  }
};

TEST_F(PracticeTest, HoldingKKicksAtFifteenHundredWithAFourAndAHalfDegreeLift) {
  kik* k = AddKicker();
  Frames();
  platform::InputFeed::KeyDown("k");
  Frames();
  platform::InputFeed::KeyUp("k");
  EXPECT_FLOAT_EQ(k->progress, 0.3f);
  EXPECT_TRUE(k->gameObject()->GetComponent<platform::Animation>()->IsPlaying(kik::kShot));
  // The two waits bracket the kick: nothing at 0.25 s, done by 0.35 s, well before the 0.75 s clip
  // ends.
  Run(0.25f);
  ExpectAt(Impulse(), {0, 0, 0});  // still winding up
  Run(0.1f);
  ExpectAt(Impulse(), WeakestShot(), 0.5f);
  EXPECT_TRUE(ball->isKicked);
  EXPECT_EQ(k->progress, 0);
}

// One sequence a frame: each that ends after a newer one has raised the
// charge again kicks again; once K is let go the last ones find no charge.
TEST_F(PracticeTest, HeldKKeepsKickingWhileNewerShotsRaiseTheCharge) {
  AddKicker();
  Frames();
  platform::InputFeed::KeyDown("k");
  Run(0.5f);
  platform::InputFeed::KeyUp("k");
  Run(1);
  // Counts kicks in units of the weakest shot; the upper bound is 0.5 * 60 + 1 = 31.
  const float kicks = glm::length(Impulse()) / 1500.0f;
  EXPECT_GT(kicks, 5);
  EXPECT_LT(kicks, 0.5f * 60 + 1);
}

TEST_F(PracticeTest, TheMarkerKeepsOverItsPlayerAtItsOwnHeight) {
  platform::GameObject* runner = platform::CreateObject("Runner");
  runner->transform()->setPosition({4, 2, -3});
  auto* marker = platform::CreateObject("Marker")->AddComponent<getplayer>();
  marker->transform()->setPosition({0, 0.01f, 0});
  marker->player = runner->transform();
  Frames();
  ExpectAt(Position(marker), {4, 0.01f, -3});
  // The runner drops from 2 to 0 while the marker stays at 0.01, so only x and z may follow.
  runner->transform()->setPosition({-7, 0, 9});
  Frames();
  ExpectAt(Position(marker), {-7, 0.01f, 9});
}

TEST_F(PracticeTest, AKickedBallComesBackToItsSpot) {
  auto* back = platform::CreateObject("Return")->AddComponent<PracticeBallReturn>();
  back->ball = ball;
  AddKicker();
  Frames();
  platform::InputFeed::KeyDown("k");
  Frames();
  platform::InputFeed::KeyUp("k");
  Run(1);
  // Placed by hand, so the result does not hang on how far the kick rolled it.
  ballObject->transform()->setPosition({16, 0.158f, 0});
  Run(1);
  EXPECT_TRUE(ball->isKicked);
  Run(2);
  EXPECT_FALSE(ball->isKicked);
  ExpectAt(ballObject->transform()->position(), kCentre);
}

}  // namespace
