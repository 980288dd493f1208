// A goal for the human team: the trigger behind the computer's goal stops
// play, the goal camera and the roar come in, 1.2 s later the goal counts and
// the celebration plays, and 7 s after that the computer striker restarts.
#include <gtest/gtest.h>

#include <climits>

#include "match/OGTController.h"
#include "test_clock_fixture.h"

namespace {
using platform::Vector3;

class HumanGoal : public MatchFlowTest {
 protected:
  void SetUp() override {
    MatchFlowTest::SetUp();
    MakeSound();
    MakeBall();
    MakeCameras();
    kicker = AddStriker({0.5f, 0, 0});
    AddStriker({1, 0, 9.8f});  // receives the restart pass
    halfTime = platform::CreateObject("HalfTimePanel");
    fullTime = platform::CreateObject("FullTimePanel");
    halfTime->SetActive(false);
    fullTime->SetActive(false);
    trigger = platform::CreateObject("OpponentGoalTrigger")->AddComponent<OGTController>();
    trigger->opactcam = opponentGoalCamera;
    trigger->ppp = kicker;
    trigger->halfTimeDialog = halfTime;
    trigger->matchCompleteDialog = fullTime;
    for (auto* s : platform::FindObjectsOfType<AI_Striker>()) s->moveSpeed = 0;
    PlayerPosition::PlayerTurn = true;
    gm->IsGameReady = gm->isTimeActive = true;  // in open play
    Frames();
  }
  // The shot arrives in the net.
  void Score() {
    ballObject->transform()->setPosition({56, 1, 0.5f});
    body->setVelocity({6, 0, 0});
    ball->isKicked = true;
    trigger->OnTriggerEnter(*ballCollider);
  }
  platform::GameObject* GoalCamera() const { return trigger->opactcam.get(); }

  AI_Striker* kicker = nullptr;
  OGTController* trigger = nullptr;
  platform::GameObject* halfTime = nullptr;
  platform::GameObject* fullTime = nullptr;
};

TEST_F(HumanGoal, CountedAfterTheRoarThenTheComputerRestartsSevenSecondsLater) {
  Score();
  EXPECT_FALSE(gm->IsGameReady);
  EXPECT_FALSE(gm->isTimeActive);
  ASSERT_TRUE(GoalCamera()->activeSelf());
  EXPECT_EQ(GoalCamera()->GetComponent<platform::Camera>()->fieldOfView, 30);
  EXPECT_EQ(LogCount("trigger"), 1);

  Run(0.1f);
  EXPECT_FALSE(Playing(&AudioManager::onGoal));
  Run(0.15f);
  EXPECT_TRUE(Playing(&AudioManager::onGoal));

  Run(0.9f);  // 1.15 s after the ball went in
  EXPECT_EQ(gm->playerTeamGoals, 0);
  Run(0.1f);
  EXPECT_EQ(gm->playerTeamGoals, 1);
  EXPECT_EQ(LogCount("goal"), 1);
  EXPECT_FALSE(PlayerPosition::PlayerTurn);  // the computer kicks off
  EXPECT_FALSE(GoalCamera()->activeSelf());
  EXPECT_FALSE(ball->isKicked);
  EXPECT_FALSE(ball->ownerPlayer);
  ExpectNear(ballObject->transform()->position(), kCentreSpot);
  ExpectNear(body->velocity(), {0, 0, 0});
  EXPECT_TRUE(Celebrating(0)->activeSelf());
  EXPECT_FALSE(Celebrating(1)->activeSelf());

  Run(6.8f);
  EXPECT_FALSE(gm->IsGameReady);
  EXPECT_EQ(LogCount("player pass"), 0);
  Run(0.25f);
  EXPECT_TRUE(gm->IsGameReady);
  EXPECT_TRUE(gm->isTimeActive);
  EXPECT_EQ(LogCount("player pass"), 1);
}

// A count set from outside (--set) at the top of the range stays there.
TEST_F(HumanGoal, AScoreAtTheLargestCountStaysThere) {
  gm->playerTeamGoals = INT_MAX;
  Score();
  Run(1.5f);
  EXPECT_EQ(gm->playerTeamGoals, INT_MAX);
  EXPECT_EQ(LogCount("goal"), 1);
}

TEST_F(HumanGoal, APauseDuringTheWaitHoldsTheRestart) {
  Score();
  Run(1.3f);
  ASSERT_EQ(gm->playerTeamGoals, 1);
  Run(2);
  platform::Time::setTimeScale(0);
  Frames(3 * 64);  // three seconds of real time
  platform::Time::setTimeScale(1);
  Run(4.8f);  // 6.9 s of play time since the goal counted
  EXPECT_FALSE(gm->IsGameReady);
  Run(0.25f);
  EXPECT_TRUE(gm->IsGameReady);
}

TEST_F(HumanGoal, NoRestartOnceAHalfOrFullTimePanelIsUp) {
  for (bool full : {false, true}) {
    SCOPED_TRACE(full ? "full time" : "half time");
    (full ? fullTime : halfTime)->SetActive(false);
    gm->IsGameReady = true;
    Score();
    Run(2);
    (full ? fullTime : halfTime)->SetActive(true);
    Run(8);
    EXPECT_FALSE(gm->IsGameReady);
    (full ? fullTime : halfTime)->SetActive(false);
  }
  EXPECT_EQ(LogCount("player pass"), 0);
}

// In, out and in again within a second, or two colliders of the ball at
// once: one goal, though each entry stops play and cuts to the goal camera.
TEST_F(HumanGoal, ABouncingBallCountsOnce) {
  Score();
  trigger->OnTriggerEnter(*ballCollider);
  Run(0.5f);
  Score();
  EXPECT_EQ(LogCount("trigger"), 3);
  Run(3);
  EXPECT_EQ(gm->playerTeamGoals, 1);
  EXPECT_EQ(LogCount("goal"), 1);
}

TEST_F(HumanGoal, WithoutAStrikerPlayStillRestarts) {
  trigger->ppp.reset();
  Score();
  Run(8.3f);
  EXPECT_TRUE(gm->IsGameReady);
  EXPECT_EQ(LogCount("player pass"), 0);
}

}  // namespace
