// The tackle button: its cooldown, its reach, and a goalkeeper's hand.
#include "platform/core/Debug.h"
#include "players/PlayerFixture.h"

namespace {
using platform::Vector3;

class PlayerTackleTest : public PlayerFixture {
 protected:
  // A computer player at the origin facing -x, carrying the ball half a unit
  // in front of it, and a human player `gap` away on the ball's side.
  void SetUpDuel(float gap, const char* ownerTag = "ComputerPlayer", bool ownerHasClips = true) {
    platform::GameObject* go = platform::CreateObject("Opponent");
    go->tag = ownerTag;
    go->transform()->setEulerAngles({0, 270, 0});
    if (ownerHasClips) {
      auto* anim = go->AddComponent<platform::Animation>();
      anim->AddClip(Player::kTackled, 1, platform::WrapMode::Once);
      anim->AddClip(Player::kIdle, 2, platform::WrapMode::Loop);
    }
    owner = go->transform();
    ball->ownerPlayer = owner;
    human = AddPlayer({-gap, 0, 0});
    Frames();
    human->transform()->setPosition({-gap, 0, 0});
  }
  void TapTackle() { Tap(1, Middle(human->tackleButtonRect)); }
  bool Tackled() const { return ball->ownerPlayer.get() == human->transform(); }

  platform::Transform* owner = nullptr;
  Player* human = nullptr;
};

struct TackleCase {
  const char* name;
  float gap;
  float sinceLastTackle;
  bool ready;
  bool succeeds;
};

TEST_F(PlayerTackleTest, ATackleNeedsTheOwnerWithinOneUnitAndTheCooldownPassed) {
  const TackleCase cases[] = {
      {"close, cooled down", 0.8f, 5, true, true},
      {"too far", 1.5f, 5, true, false},
      {"within 3 s of the last tackle", 0.8f, 2.5f, true, false},
  };
  for (const TackleCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetUpDuel(c.gap);
    human->lastTackleTime = Now() - c.sinceLastTackle;
    const float before = human->lastTackleTime;
    TapTackle();
    EXPECT_FALSE(human->tackleButtonPressed);
    EXPECT_EQ(Tackled(), c.succeeds);
    auto* anim = owner->gameObject()->GetComponent<platform::Animation>();
    EXPECT_EQ(anim->IsPlaying(Player::kTackled), c.succeeds);
    if (c.succeeds) {
      EXPECT_GT(human->lastTackleTime, before);
    } else {
      EXPECT_EQ(human->lastTackleTime, before);
    }
    TearDown();
  }
}

// The button shows for the controllable player without the ball only once
// 3 s have passed since the last successful tackle.
TEST_F(PlayerTackleTest, TheButtonReturnsThreeSecondsAfterATackle) {
  SetUpDuel(0.8f);
  human->lastTackleTime = Now() - 5;
  Frames();
  EXPECT_TRUE(Drew("tackle"));
  TapTackle();
  ASSERT_TRUE(Tackled());
  EXPECT_FALSE(Drew("tackle"));
  ball->ownerPlayer = owner;  // taken back at once
  Frames();
  EXPECT_FALSE(Drew("tackle"));
  Run(2.8f);
  EXPECT_FALSE(Drew("tackle"));
  Run(0.3f);
  EXPECT_TRUE(Drew("tackle"));
}

// A goalkeeper's hand has no clips of its own: the ball is taken all the
// same and nothing complains.
TEST_F(PlayerTackleTest, TackleAHandWithoutClips) {
  SetUpDuel(0.6f, "Hand", false);
  human->lastTackleTime = Now() - 5;
  TapTackle();
  EXPECT_TRUE(Tackled());
  for (const auto& e : platform::Debug::Entries()) EXPECT_FALSE(e.error) << e.text;
}

}  // namespace
