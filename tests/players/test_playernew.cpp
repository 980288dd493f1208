// The stamina player: what it does differently from the field player.
#include "match/PlayerPosition.h"
#include "match/ShotStats.h"
#include "players/PlayernewFixture.h"

namespace {
using platform::Vector3;

class PlayernewTest : public PlayernewFixture {};

// Its shots reach the match's tally as the field player's do (the stamina
// scene's panels showed none).
TEST_F(PlayernewTest, AShotCountsInTheMatchTally) {
  shot_stats::Current() = {};
  Playernew* p = AddPlayernew({0, 0, 0});
  Give(p);
  Frames();
  Tap(1, Middle(p->shootButtonRect));
  ASSERT_TRUE(RunUntilReleased());
  EXPECT_EQ(shot_stats::Current().shots[0], 1);
  EXPECT_EQ(shot_stats::Current().shots[1], 0);
}

TEST_F(PlayernewTest, TenSecondsOfSprintShrinkTheBarByAHundredAndFiftyThousandths) {
  Playernew* p = AddPlayernew({0, 0, 0});
  Give(p);
  Frames();
  EXPECT_FALSE(effect->activeSelf());  // off from the first frame
  HoldSprint(p);
  Run(5);
  EXPECT_NEAR(BarScale(), 1 - 0.015f * 5, 1e-3f);
  EXPECT_EQ(p->moveSpeed, Playernew::kSprintSpeed);
  Run(6);  // past the stamina
  EXPECT_NEAR(BarScale(), 0.85f, 1e-3f);
  EXPECT_LE(p->sprintStamina, 0);
  EXPECT_EQ(p->moveSpeed, Playernew::kRunSpeed);
  EXPECT_FALSE(effect->activeSelf());
}

TEST_F(PlayernewTest, TheEffectShowsOnlyWhileTheControllablePlayerSprintsWithTheBall) {
  Playernew* p = AddPlayernew({0, 0, 0}, "Carrier");
  AddPlayernew({20, 0, 0}, "Mate");
  Give(p);
  Frames();
  EXPECT_FALSE(effect->activeSelf());
  HoldSprint(p);
  Frames(2);
  EXPECT_TRUE(effect->activeSelf());
  LetGoOfSprint(p);
  Frames();
  EXPECT_FALSE(effect->activeSelf());

  // Sprinting on, the ball passed: off the frame after the ball has gone.
  HoldSprint(p);
  Frames(2);
  ASSERT_TRUE(effect->activeSelf());
  p->StartSequence(p->PassTheBall());
  ASSERT_TRUE(RunUntilReleased());
  Frames();
  EXPECT_FALSE(effect->activeSelf());
}

TEST_F(PlayernewTest, SprintingWithoutTheBallShowsNoEffect) {
  Playernew* p = AddPlayernew({5, 0, 0});
  Frames();
  HoldSprint(p);
  Frames(10);
  EXPECT_EQ(p->moveSpeed, Playernew::kSprintSpeed);
  EXPECT_LT(BarScale(), 1);
  EXPECT_FALSE(effect->activeSelf());
}

// P starts a pass on every frame it is held, ball or not: a player without
// the ball still frees and pushes it. Each pass that ends while newer ones
// keep the charge at 1 pushes again.
TEST_F(PlayernewTest, HoldingPPassesEveryFrameWithOrWithoutTheBall) {
  struct Case {
    int framesHeld;
    float minPushes, maxPushes;
  };
  for (Case c : {Case{1, 0.95f, 1.05f}, Case{30, 8, 14}}) {
    SCOPED_TRACE(c.framesHeld);
    SetUp();
    // The owner is a tagged object with no behaviour, so nobody takes the ball back.
    platform::GameObject* owner = platform::CreateObject("Owner");
    owner->tag = "Player";
    Playernew* p = AddPlayernew({-10, 0, 0}, "Presser");
    ball->ownerPlayer = owner->transform();
    Frames();
    platform::InputFeed::KeyDown("p");
    Frames(c.framesHeld);
    platform::InputFeed::KeyUp("p");
    if (c.framesHeld == 1) {
      EXPECT_EQ(p->progress, 1);  // a wind-up under way
      EXPECT_EQ(ball->ownerPlayer.get(), owner->transform());
    }
    Run(0.5f);
    EXPECT_FALSE(ball->ownerPlayer);
    EXPECT_GT(Impulse().x, 0);  // toward the owner, the one ahead of the presser
    const float pushes = glm::length(Impulse()) / (10 * 95.0f);
    EXPECT_GT(pushes, c.minPushes);
    EXPECT_LT(pushes, c.maxPushes);
    TearDown();
  }
}

TEST_F(PlayernewTest, NoKeyboardSteeringOrSpaceCharge) {
  Playernew* p = AddPlayernew({0, 0, 0});
  Give(p);
  Frames();
  const Vector3 start = Position(p);
  platform::InputFeed::SetAxisTargets(0, 1);
  platform::InputFeed::KeyDown("space");
  Run(1);
  ExpectAt(Position(p), start);
  EXPECT_EQ(p->progress, 0);
}

// The match clock freezes only the field player's side.
TEST_F(PlayernewTest, OnlyItsOwnFlagFreezesIt) {
  Playernew* p = AddPlayernew({0, 0, 0});
  Give(p);
  Frames();
  Player::noControls = true;
  platform::InputFeed::SetJoystick(1, 0);
  Run(0.5f);
  EXPECT_GT(Position(p).x, 1);
  const Vector3 moved = Position(p);
  Playernew::noControls = true;
  Run(0.5f);
  ExpectAt(Position(p), moved);
  const auto* anim = p->gameObject()->GetComponent<platform::Animation>();
  EXPECT_TRUE(anim->IsPlaying(Playernew::kIdle));
  Playernew::noControls = false;
  Player::noControls = false;
}

// With play stopped it walks home for either side's kick-off; the stick is dead.
TEST_F(PlayernewTest, WithPlayStoppedTheControllablePlayerWalksHome) {
  Playernew* p = AddPlayernew({-5, 0, 0});
  Frames();
  p->transform()->setPosition({-5, 0, 8});
  gm->IsGameReady = false;
  PlayerPosition::PlayerTurn = false;
  platform::InputFeed::SetJoystick(0, 1);
  Run(4);
  ExpectAt(Position(p), {-5, 0, 0}, 0.6f);
}

// The HUD's pause flag alone does not hide the buttons; the pause controller's does.
TEST_F(PlayernewTest, ButtonsStayUpUnderTheHudPauseFlag) {
  Playernew* p = AddPlayernew({0, 0, 0});
  Give(p);
  Frames();
  Manager::pause = true;
  Frames();
  EXPECT_TRUE(Drew("sprint"));
  PauseController::isPaused = true;
  Frames();
  EXPECT_FALSE(Drew("sprint"));
  Manager::pause = PauseController::isPaused = false;
}

}  // namespace
