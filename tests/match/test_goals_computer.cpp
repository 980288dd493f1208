// A goal for the computer team: the trigger behind the human goal stops play
// and cuts to the goal camera, 1 s later the goal counts and the human side
// is to kick off with its button. The guards keep a goal from counting twice.
#include <gtest/gtest.h>

#include <climits>

#include "match/OGTController.h"
#include "match/PGTController.h"
#include "test_clock_fixture.h"

namespace {
using platform::Vector3;

class ComputerGoal : public MatchFlowTest {
 protected:
  void SetUp() override {
    MatchFlowTest::SetUp();
    MakeSound();
    MakeBall();
    MakeCameras();
    PlayerPosition::PlayerTurn = false;  // the second half: the computer kicked off
    gm->IsFirstHalf = false;
    MakeTaker();
    trigger = platform::CreateObject("PlayerGoalTrigger")->AddComponent<PGTController>();
    trigger->actcamera = playerGoalCamera;
    trigger->starterPlayer = taker->gameObject();
    gm->IsGameReady = gm->isTimeActive = true;
    Frames();
    taker->setEnabled(false);  // the goal switches it on
  }
  void Score() {
    ballObject->transform()->setPosition({-56, 1, 0.5f});
    body->setVelocity({-6, 0, 0});
    ball->isKicked = true;
    trigger->OnTriggerEnter(*ballCollider);
  }
  platform::GameObject* GoalCamera() const { return trigger->actcamera.get(); }

  PGTController* trigger = nullptr;
};

TEST_F(ComputerGoal, CountedAfterASecondAndPlayWaitsForTheHumanKickOff) {
  Score();
  EXPECT_FALSE(gm->IsGameReady);
  EXPECT_FALSE(gm->isTimeActive);
  ASSERT_TRUE(GoalCamera()->activeSelf());
  EXPECT_EQ(GoalCamera()->GetComponent<platform::Camera>()->fieldOfView, 25);
  EXPECT_EQ(GoalCamera()->GetComponent<platform::FollowCamera>()->distance, 15);
  EXPECT_EQ(LogCount("go"), 1);
  EXPECT_TRUE(Playing(&AudioManager::onGoal));

  Run(0.95f);
  EXPECT_EQ(gm->opponentTeamGoals, 0);
  Run(0.1f);
  EXPECT_EQ(gm->opponentTeamGoals, 1);
  EXPECT_EQ(LogCount("goal"), 1);
  EXPECT_TRUE(PlayerPosition::PlayerTurn);
  EXPECT_TRUE(taker->enabled());
  EXPECT_FALSE(GoalCamera()->activeSelf());
  EXPECT_FALSE(ball->isKicked);
  ExpectNear(ballObject->transform()->position(), kCentreSpot);
  EXPECT_TRUE(Celebrating(1)->activeSelf());

  Run(10);
  EXPECT_FALSE(gm->IsGameReady);  // only the kick-off button starts play
}

// A count set from outside (--set) at the top of the range stays there.
TEST_F(ComputerGoal, AScoreAtTheLargestCountStaysThere) {
  gm->opponentTeamGoals = INT_MAX;
  Score();
  Run(1.1f);
  EXPECT_EQ(gm->opponentTeamGoals, INT_MAX);
  EXPECT_EQ(LogCount("goal"), 1);
}

// After a computer goal in the second half the taker, waiting aside, walks
// back to the centre (its field player's doing) and gets the button there.
TEST_F(ComputerGoal, InTheSecondHalfTheTakerWalksBackAndGetsTheButton) {
  ExpectNear(taker->transform()->position(), {-9.8f, 0, 0});
  Score();
  Run(1.1f);
  ASSERT_TRUE(PlayerPosition::PlayerTurn);
  Frames();
  EXPECT_EQ(KickOffButtons(), 0);  // still aside
  for (int i = 0; i < 64 && KickOffButtons() == 0; ++i) {
    Vector3 p = taker->transform()->position();
    taker->transform()->setPosition(platform::MoveTowards(p, {-0.5f, 0, 0}, 5 * kDt * 4));
    Frames();
  }
  EXPECT_EQ(KickOffButtons(), 1);
  EXPECT_LT(platform::Distance(taker->transform()->position(), kCentreSpot), 1.5f);
  Tap(PlayerPosition::ButtonRect());
  Run(0.6f);
  EXPECT_TRUE(gm->IsGameReady);
}

TEST_F(ComputerGoal, TheFirstGoalOfTheSceneCountsEvenEarlyInTheGame) {
  ASSERT_LT(platform::Time::time(), 1.0f);  // within the guard of a goal at time 0
  Score();
  Run(1.1f);
  EXPECT_EQ(gm->opponentTeamGoals, 1);
}

TEST_F(ComputerGoal, ABouncingBallCountsOnce) {
  Score();
  Run(0.5f);
  Score();
  Run(2);
  EXPECT_EQ(gm->opponentTeamGoals, 1);
  EXPECT_EQ(LogCount("go"), 2);
  EXPECT_EQ(LogCount("goal"), 1);
}

// A second goal soon after the human kick-off is not counted, yet play
// stopped at the trigger all the same: it starts again from the human kick-off.
TEST_F(ComputerGoal, ARefusedSecondGoalStillRestartsPlay) {
  Score();
  Run(1.1f);
  ASSERT_EQ(gm->opponentTeamGoals, 1);
  gm->IsGameReady = gm->isTimeActive = true;  // the human side has kicked off
  taker->setEnabled(false);
  Run(1);
  Score();
  Run(1.1f);
  EXPECT_EQ(gm->opponentTeamGoals, 1) << "within the guard";
  EXPECT_EQ(LogCount("goal"), 1);
  EXPECT_FALSE(GoalCamera()->activeSelf());
  ExpectNear(ballObject->transform()->position(), kCentreSpot);
  EXPECT_TRUE(PlayerPosition::PlayerTurn);
  EXPECT_TRUE(taker->enabled());
  taker->transform()->setPosition({-0.5f, 0, 0});
  Frames();
  ASSERT_EQ(KickOffButtons(), 1) << "no way on";
  Tap(PlayerPosition::ButtonRect());
  Run(0.6f);
  EXPECT_TRUE(gm->IsGameReady);
}

// A second count within the guard of the last counted goal is dropped.
struct GuardCase {
  const char* name;
  bool humanGoal;
  float apart;  // seconds between the two entries, so between the two counts
  int goals;
};
class GoalGuard : public MatchFlowTest, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GoalGuard, DropsASecondCountWithinIt) {
  const GuardCase& c = GetParam();
  MakeBall();
  MakeCameras();
  platform::Component* trigger = nullptr;
  if (c.humanGoal) trigger = platform::CreateObject("OpponentGoalTrigger")->AddComponent<OGTController>();
  else trigger = platform::CreateObject("PlayerGoalTrigger")->AddComponent<PGTController>();
  Frames();
  trigger->OnTriggerEnter(*ballCollider);
  Run(c.apart);
  trigger->OnTriggerEnter(*ballCollider);
  Run(2);
  EXPECT_EQ(c.humanGoal ? gm->playerTeamGoals : gm->opponentTeamGoals, c.goals);
}

INSTANTIATE_TEST_SUITE_P(Guards, GoalGuard,
                         ::testing::Values(GuardCase{"HumanGoalWithinOneSecond", true, 0.9f, 1},
                                           GuardCase{"HumanGoalAfterOneSecond", true, 1.1f, 2},
                                           GuardCase{"ComputerGoalWithinFiveSeconds", false, 4.9f, 1},
                                           GuardCase{"ComputerGoalAfterFiveSeconds", false, 5.1f, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
