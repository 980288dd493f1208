// The keyboard charge and the shot and pass sequences it starts.
#include <cmath>

#include "players/PlayerFixture.h"

namespace {
using platform::Vector3;

class PlayerShotsTest : public PlayerFixture {
 protected:
  // The shooter faces +z; its only receiver stands 20 away along +x, so a
  // pass and a shot leave in different directions.
  Player* Shooter() {
    Player* p = AddPlayer({0, 0, 0}, PlayerType::AttackerLeft, "Shooter", 0);
    platform::GameObject* mate = platform::CreateObject("Mate");
    mate->tag = "Player";
    mate->transform()->setPosition({20, 0, 0});
    Give(p);
    Frames();
    return p;
  }
  static Vector3 Shot(float charge) {
    float lift = 15 * charge * platform::kDeg2Rad;
    return Vector3(0, std::sin(lift), std::cos(lift)) * (2500 * charge);
  }
};

struct ChargeCase {
  const char* name;
  float held;  // seconds of space
  bool shoots;
  float charge;  // of the shot
};

TEST_F(PlayerShotsTest, TheSpaceChargeDecidesBetweenPassAndShot) {
  const ChargeCase cases[] = {
      {"0.375 s passes", 0.375f, false, 0},
      {"0.75 s shoots with 0.75", 0.75f, true, 0.75f},
      {"2 s shoots with the charge capped at 1", 2, true, 1},
  };
  for (const ChargeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Player* p = Shooter();
    platform::InputFeed::KeyDown("space");
    Run(c.held);
    EXPECT_NEAR(p->progress, std::min(c.held, 1.0f), 1e-4f);
    platform::InputFeed::KeyUp("space");
    ASSERT_TRUE(RunUntilReleased());
    if (c.shoots) {
      ExpectAt(Impulse(), Shot(c.charge), 0.5f);
      EXPECT_TRUE(ball->isKicked);
    } else {
      ExpectAt(Impulse(), {20 * 95.0f, 0, 0}, 0.5f);
    }
    // The shot sequences started while the ball was still held add nothing.
    const Vector3 first = Impulse();
    Run(0.5f);
    ExpectAt(Impulse(), first, 0.5f);
    EXPECT_EQ(p->progress, 0);
    TearDown();
  }
}

// A pass holds the charge at 1 through its wind-up, so shots start on the
// following frames too: they swing ("tiro") and mark the ball kicked, but
// their impulse is zero once the pass has let the ball go.
TEST_F(PlayerShotsTest, APassAlsoStartsEmptyShots) {
  Player* p = Shooter();
  platform::InputFeed::KeyDown("space");
  Run(0.2f);
  platform::InputFeed::KeyUp("space");
  Frames(3);
  EXPECT_EQ(p->progress, 1);
  EXPECT_TRUE(Playing(p, Player::kShot));
  ASSERT_TRUE(RunUntilReleased());
  ballObject->transform()->setPosition({15, 0.158f, 0});  // on its way
  Run(0.5f);
  ExpectAt(Impulse(), {20 * 95.0f, 0, 0}, 0.5f);
  EXPECT_TRUE(ball->isKicked);
}

// A weak charge is raised to 0.3 before the ball leaves. The sequence runs
// on its own here (the component switched off), so no key or touch rule
// starts another.
TEST_F(PlayerShotsTest, AShotFromACharge0Point1LeavesWith750) {
  Player* p = Shooter();
  p->setEnabled(false);
  p->progress = 0.1f;
  p->StartSequence(p->KickTheBall());
  EXPECT_NEAR(p->progress, 0.3f, 1e-6f);
  EXPECT_TRUE(Playing(p, Player::kShot));
  Run(0.25f);
  EXPECT_EQ(ball->ownerPlayer.get(), p->transform());
  ASSERT_TRUE(RunUntilReleased(10));
  ExpectAt(Impulse(), Shot(0.3f), 0.5f);
  EXPECT_NEAR(platform::Magnitude(Impulse()), 750, 0.5f);
  EXPECT_EQ(p->progress, 0);
}

// Nothing checks possession after the wind-up: a ball taken meanwhile is
// kicked all the same.
TEST_F(PlayerShotsTest, TheImpulseGoesToTheBallWhereverItIs) {
  Player* p = Shooter();
  p->progress = 1;
  p->StartSequence(p->KickTheBall());
  Frames();
  platform::GameObject* thief = platform::CreateObject("Thief");
  thief->tag = "ComputerPlayer";
  thief->transform()->setPosition({5, 0, 5});
  ball->ownerPlayer = thief->transform();
  Run(0.3f);
  EXPECT_GT(platform::Magnitude(Impulse()), 2000);
  EXPECT_EQ(ball->ownerPlayer.get(), nullptr);
}

}  // namespace
