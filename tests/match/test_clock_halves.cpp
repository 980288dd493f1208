// The match controller: what a scene load resets for each half, the clock
// while play runs, and the end of a half.
#include <gtest/gtest.h>

#include "match/InitGame.h"
#include "menus/SavedKeys.h"
#include "players/Player.h"
#include "test_clock_fixture.h"

namespace {
using platform::Vector3;

class MatchClock : public MatchFlowTest {
 protected:
  InitGame* MakeController() {
    controller = platform::CreateObject("Main Camera")->AddComponent<InitGame>();
    return controller;
  }
  // Play runs until the clock reads `ticks`.
  void PlayUntil(int ticks) {
    gm->IsGameReady = true;
    while (gm->GameTime < ticks) Frames(1, 1.0f / 60);
  }
  InitGame* controller = nullptr;
};

struct LoadCase {
  const char* name;
  bool firstHalf;
  int goalsAfterLoad;  // each side had 2
  float yaw;
};
class HalfStart : public MatchClock, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(HalfStart, ResetsTheHalf) {
  const LoadCase& c = GetParam();
  MakeSound();
  sound->backgroundMusic->Play();
  Run(1);
  InitGame::matchcomplete = InitGame::halfComplete = Player::noControls = true;
  gm->IsFirstHalf = c.firstHalf;
  gm->GameTime = 2701;
  gm->IsGameReady = gm->OpponentMadeFoul = gm->PlayerMadeFoul = true;
  gm->isTimeActive = false;
  gm->playerTeamGoals = gm->opponentTeamGoals = 2;

  MakeController();
  EXPECT_FALSE(InitGame::matchcomplete);
  EXPECT_FALSE(InitGame::halfComplete);
  EXPECT_FALSE(Player::noControls);
  EXPECT_EQ(gm->GameTime, 0);
  EXPECT_FALSE(gm->IsGameReady);
  EXPECT_FALSE(gm->OpponentMadeFoul);
  EXPECT_FALSE(gm->PlayerMadeFoul);
  EXPECT_FALSE(gm->isTimeActive);  // only a kick-off or a restart sets it again
  EXPECT_EQ(gm->playerTeamGoals, c.goalsAfterLoad);
  EXPECT_EQ(gm->opponentTeamGoals, c.goalsAfterLoad);
  ExpectNear(controller->transform()->position(), InitGame::kPlace);
  ExpectNear(controller->transform()->eulerAngles(), {InitGame::kPitch, c.yaw, 0}, 1e-2f);
  EXPECT_FLOAT_EQ(controller->lasTime, platform::Time::time());
  EXPECT_FLOAT_EQ(controller->matchTimeStep, 0.1f);
  EXPECT_TRUE(Playing(&AudioManager::onMatchStart));
  EXPECT_FALSE(Playing(&AudioManager::backgroundMusic));
}

INSTANTIATE_TEST_SUITE_P(Halves, HalfStart,
                         ::testing::Values(LoadCase{"FirstHalfStartsAtNil", true, 0, 0},
                                           LoadCase{"SecondHalfKeepsTheGoalsAndFacesTheOtherWay", false, 2, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MatchClock, LeavingTheSceneStopsTheCrowd) {
  MakeSound();
  MakeController();
  Frames();
  ASSERT_TRUE(Playing(&AudioManager::onMatchStart));
  platform::Destroy(controller->gameObject());
  Frames();
  EXPECT_FALSE(Playing(&AudioManager::onMatchStart));
}

TEST_F(MatchClock, TicksOncePerTenthOfASecondOfRunningPlay) {
  MakeController();
  Frames(1, 1.0f / 60);
  gm->IsGameReady = true;
  Frames(60, 1.0f / 60);
  EXPECT_EQ(gm->GameTime, 10);
  // Long frames still make one tick each; the rest of the interval is dropped.
  Frames(3, 0.25f);
  EXPECT_EQ(gm->GameTime, 13);
}

TEST_F(MatchClock, StandsWhilePlayIsStoppedOrPaused) {
  constexpr float kFrame = 1.0f / 60;
  MakeController();
  Frames(30, kFrame);
  EXPECT_EQ(gm->GameTime, 0);  // waiting for the kick-off

  // The first tick after a stop comes on the first frame of play.
  gm->IsGameReady = true;
  Frames(1, kFrame);
  EXPECT_EQ(gm->GameTime, 1);
  Frames(5, kFrame);
  EXPECT_EQ(gm->GameTime, 1);
  Frames(1, kFrame);
  EXPECT_EQ(gm->GameTime, 2);

  platform::Time::setTimeScale(0);  // paused: real time goes on, game time does not
  Frames(120, kFrame);
  EXPECT_EQ(gm->GameTime, 2);
  platform::Time::setTimeScale(1);
  Frames(6, kFrame);
  EXPECT_EQ(gm->GameTime, 3);

  gm->IsGameReady = false;  // a goal, a keeper holding the ball
  Frames(30, kFrame);
  EXPECT_EQ(gm->GameTime, 3);
  gm->IsGameReady = true;
  Frames(1, kFrame);
  EXPECT_EQ(gm->GameTime, 4);
}

TEST_F(MatchClock, QuickHalfEndsOnTheTickTo2701WithTheWhistleOnce) {
  InitGame::quickHalf = true;
  MakeSound();
  Store().SetInt("lost", 1);
  MakeController();
  EXPECT_FLOAT_EQ(controller->matchTimeStep, 0.0025f);
  Frames();
  gm->IsGameReady = true;
  gm->isTimeActive = true;
  Frames(2700);  // one tick per frame of running play
  EXPECT_EQ(gm->GameTime, 2700);
  EXPECT_TRUE(gm->IsGameReady);  // 45:00 shows while play still runs
  EXPECT_FALSE(InitGame::matchcomplete);
  EXPECT_FALSE(Playing(&AudioManager::pauseWhistle));

  Frames();
  EXPECT_EQ(gm->GameTime, 2701);
  EXPECT_FALSE(gm->IsGameReady);
  EXPECT_FALSE(gm->isTimeActive);
  EXPECT_TRUE(Player::noControls);
  EXPECT_TRUE(InitGame::matchcomplete);
  EXPECT_FALSE(InitGame::halfComplete);
  EXPECT_TRUE(Playing(&AudioManager::pauseWhistle));
  EXPECT_FALSE(Playing(&AudioManager::onMatchStart));
  EXPECT_EQ(Store().GetInt("lost"), 0);
  EXPECT_FALSE(Store().dirty());  // flushed

  // The stop is applied again on every frame; the once-only steps are not.
  Store().SetInt("lost", 7);
  const float whistleAt = sound->pauseWhistle->time();
  Frames(10);
  EXPECT_EQ(Store().GetInt("lost"), 7);
  EXPECT_GT(sound->pauseWhistle->time(), whistleAt);  // not blown again from the start
  EXPECT_EQ(gm->GameTime, 2701);
}

// A second-half component that restarts play after the whistle: a goal kick's
// delayed call, a pending kick-off.
class LateRestart : public platform::Component {
 public:
  void Update() override {
    if (armed) GameManager::SharedObject().IsGameReady = GameManager::SharedObject().isTimeActive = true;
  }
  bool armed = false;
};

TEST_F(MatchClock, ALateRestartAfterTheWhistleDoesNotResumePlayOrTheClock) {
  InitGame::quickHalf = true;
  MakeController();
  auto* late = platform::CreateObject("GoalKick")->AddComponent<LateRestart>();  // runs after the controller
  Frames();
  PlayUntil(2701);
  late->armed = true;
  for (int i = 0; i < 5; ++i) {
    Frames();
    // Undone within the frame it came in, before anything reads it on the next.
    EXPECT_FALSE(gm->IsGameReady);
    EXPECT_FALSE(gm->isTimeActive);
  }
  EXPECT_EQ(gm->GameTime, 2701);
  EXPECT_TRUE(Player::noControls);
}

TEST_F(MatchClock, QuickMatchSecondHalfEndsTheMatchWithoutTouchingTheCup) {
  InitGame::quickHalf = true;
  gm->IsFirstHalf = false;
  gm->isQuickMatch = true;
  MakeController();
  Frames();
  PlayUntil(2701);
  EXPECT_TRUE(InitGame::halfComplete);
  EXPECT_FALSE(InitGame::matchcomplete);
  EXPECT_FALSE(Store().HasKey("match1score1"));
  EXPECT_FALSE(Store().HasKey("matchNumber"));
  EXPECT_FALSE(Store().HasKey("lost"));  // written at the end of a first half only
  EXPECT_FALSE(platform::Runtime::Get().hasPendingLoad());
}

}  // namespace
