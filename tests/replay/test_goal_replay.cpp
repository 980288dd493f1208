// GoalReplay on a small pitch of its own: a ball and a player with a limb,
// recorded while the ball rolls. The ring keeps its size however long the
// match, the replay waits for the celebration and gives way to a restart,
// and the poses it puts on for the replay camera come off exactly, the
// transforms' versions included, so physics sees nothing.
#include "replay/GoalReplay.h"

#include <gtest/gtest.h>

#include "GameRuntime.h"
#include "match/GameManager.h"
#include "match/PauseController.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace {
using namespace platform;

class GoalReplayTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    gm = &GameManager::SharedObject();
    ball = CreateObject("Ball");
    ball->tag = "TheSoccerBall";
    player = CreateObject("Striker");
    player->tag = "Player";
    limb = CreateObject("Leg", player->transform());
    limb->transform()->setLocalPosition({0, 1, 0});
    label = CreateObject("ReplayBadge");
    GameObject* cam = CreateObject("ReplayCamera");
    cam->AddComponent<Camera>();
    replay = cam->AddComponent<GoalReplay>();
    replay->label = label;
    gm->IsGameReady = true;
    Frames();
  }
  void TearDown() override {
    PauseController::isPaused = false;
    GameFixture::TearDown();
  }
  // The ball rolls along x and the player walks after it.
  void Roll(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5f); ++i) {
      ball->transform()->Translate({10 * kDt, 0, 0}, Space::World);
      player->transform()->Translate({0, 0, 3 * kDt});
      Frames();
    }
  }
  // A goal counted as the human goal counts it: 1.2 s after the trigger, restart 7 s later.
  void Goal(float restartIn = 7) {
    gm->IsGameReady = false;
    GoalReplay::GoalCounted(55, 1.2f, restartIn);
  }

  GameManager* gm = nullptr;
  GameObject *ball = nullptr, *player = nullptr, *limb = nullptr, *label = nullptr;
  GoalReplay* replay = nullptr;
};

TEST_F(GoalReplayTest, ALongMatchKeepsTheRingItStartedWith) {
  const size_t capacity = replay->buffer().capacity();
  EXPECT_EQ(capacity, static_cast<size_t>(6 * GoalReplay::kSampleRate) + 1);
  EXPECT_EQ(replay->buffer().objects(), 2u);
  Roll(120);
  EXPECT_EQ(replay->buffer().capacity(), capacity);
  EXPECT_EQ(replay->buffer().size(), capacity);
  // Frames of 1/64 s are slower than the sample rate: every frame is kept.
  EXPECT_NEAR(replay->buffer().newest() - replay->buffer().oldest(), (capacity - 1) * kDt, 1e-2);
}

TEST_F(GoalReplayTest, WaitsForTheCelebrationPlaysUnderItsLabelAndEndsBeforeTheRestart) {
  Roll(8);
  Goal();
  EXPECT_EQ(replay->phase(), GoalReplay::Phase::Waiting);
  Run(2.4f);
  EXPECT_EQ(replay->phase(), GoalReplay::Phase::Waiting);
  EXPECT_FALSE(label->activeSelf());
  Run(0.2f);
  ASSERT_EQ(replay->phase(), GoalReplay::Phase::Playing);
  EXPECT_TRUE(GoalReplay::showing);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_TRUE(replay->GetComponent<Camera>()->enabled());
  EXPECT_TRUE(Input::capturingTouches());
  // 7 s of wait less the celebration and the margin before the restart.
  EXPECT_NEAR(replay->clipLength(), 7 - 2.5f - 0.3f, 0.05f);
  Run(4.0f);
  EXPECT_EQ(replay->phase(), GoalReplay::Phase::Playing);
  Run(0.3f);
  EXPECT_EQ(replay->phase(), GoalReplay::Phase::Recording);
  EXPECT_FALSE(GoalReplay::showing);
  EXPECT_FALSE(label->activeSelf());
  EXPECT_FALSE(replay->GetComponent<Camera>()->enabled());
  EXPECT_FALSE(Input::capturingTouches());
  EXPECT_EQ(replay->shown(), 1);
}

TEST_F(GoalReplayTest, PlayThatRestartsFirstOrAWaitTooShortShowsNone) {
  Roll(3);
  Goal(GoalReplay::kNoRestart);
  Run(1);
  gm->IsGameReady = true;  // the human kicked off during the celebration
  Run(2);
  EXPECT_EQ(replay->phase(), GoalReplay::Phase::Recording);

  Roll(3);
  Goal(3);  // 3 s: the celebration and the margin leave 0.2 s
  EXPECT_EQ(replay->phase(), GoalReplay::Phase::Recording);
  EXPECT_EQ(replay->shown(), 0);
}

TEST_F(GoalReplayTest, APauseHoldsTheReplayAndGivesTheTouchesBack) {
  Roll(8);
  Goal();
  Run(2.6f);
  ASSERT_EQ(replay->phase(), GoalReplay::Phase::Playing);
  const float played = replay->played();
  PauseController::isPaused = true;
  Time::setTimeScale(0);
  Frames(30);
  EXPECT_FLOAT_EQ(replay->played(), played);
  EXPECT_FALSE(Input::capturingTouches());  // the pause panel's
  PauseController::isPaused = false;
  Time::setTimeScale(1);
  Frames();
  EXPECT_TRUE(Input::capturingTouches());
  EXPECT_EQ(replay->phase(), GoalReplay::Phase::Playing);
}

TEST_F(GoalReplayTest, ThePosesDrawnForTheReplayComeOffExactly) {
  Roll(8);
  Goal();
  Run(3);
  ASSERT_EQ(replay->phase(), GoalReplay::Phase::Playing);
  // The ball in the player's hand, as at a throw-in: met twice on the walk.
  ball->transform()->setParent(limb->transform());
  std::vector<Transform*> all = {ball->transform(), player->transform(), limb->transform()};
  std::vector<TransformState> before;
  for (Transform* t : all) before.push_back(t->state());
  const Vector3 ballAt = ball->transform()->position();

  replay->OnPreRender();
  EXPECT_GT(Distance(ball->transform()->position(), ballAt), 1);  // drawn where it was seconds ago
  replay->OnPostRender();
  for (size_t i = 0; i < all.size(); ++i) {
    const TransformState now = all[i]->state();
    EXPECT_EQ(now.version, before[i].version) << all[i]->gameObject()->name;
    EXPECT_EQ(now.localPosition, before[i].localPosition) << all[i]->gameObject()->name;
    EXPECT_EQ(now.localRotation, before[i].localRotation) << all[i]->gameObject()->name;
  }
}

TEST_F(GoalReplayTest, SkipEndsItAndNoReplaysMeansNone) {
  Roll(8);
  Goal();
  Run(2.6f);
  replay->Skip();
  EXPECT_EQ(replay->phase(), GoalReplay::Phase::Recording);
  EXPECT_EQ(replay->skipped(), 1);

  GoalReplay::replays = false;
  Roll(8);
  Goal();
  Run(3);
  EXPECT_EQ(replay->phase(), GoalReplay::Phase::Recording);
  EXPECT_EQ(replay->shown(), 1);
  GoalReplay::replays = true;
}

}  // namespace
