// The computer kick-off: the striker's home moves to the kick-off spot on
// the computer's turn, and one second after it arrives it plays the
// kick-off pass and play runs. Only the scene's first kick-off is made here.
#include <gtest/gtest.h>

#include "match/OpponentPosition.h"
#include "opponents/AI_Striker.h"
#include "test_clock_fixture.h"

namespace {
using platform::Vector3;

class ComputerKickOff : public MatchFlowTest {
 protected:
  static inline const Vector3 kSpot{0.5f, 0, 0};

  void SetUp() override {
    MatchFlowTest::SetUp();
    gm->IsGameReady = false;
    MakeBall();
  }
  // The kick-off striker at `at` with its positioning, and a team-mate level
  // with the spot to receive the pass.
  void Build(Vector3 at) {
    striker = AddStriker(at);
    kickOff = striker->gameObject()->AddComponent<OpponentPosition>();
    kickOff->InitialPositonTransform = striker->transform();
    kickOff->SecondaryPositonTransform = MakeSpot("OpponentKickOffSpot", kSpot)->transform();
    receiver = AddStriker({1, 0, 9.8f});
    receiver->moveSpeed = 0;
  }
  float StrikerToSpot() const { return platform::Distance(striker->transform()->position(), kSpot); }

  AI_Striker* striker = nullptr;
  AI_Striker* receiver = nullptr;
  OpponentPosition* kickOff = nullptr;
};

TEST_F(ComputerKickOff, SecondHalfStrikerWalksToTheSpotAndPassesASecondAfterArriving) {
  PlayerPosition::PlayerTurn = false;  // as the second half starts
  Build({4, 0, 0});
  Frames(2);
  ExpectNear(striker->InitialPosition, kSpot);  // its home, so it walks there while play waits
  for (int i = 0; i < 64 * 5 && LogCount("player turn") == 0; ++i) Frames();
  ASSERT_EQ(LogCount("player turn"), 1);
  EXPECT_LT(StrikerToSpot(), 1.0f);
  EXPECT_TRUE(kickOff->initialpass);

  Run(0.95f);
  EXPECT_FALSE(gm->IsGameReady);
  EXPECT_EQ(LogCount("player pass"), 0);
  Run(0.1f);
  EXPECT_TRUE(gm->IsGameReady);
  EXPECT_TRUE(gm->isTimeActive);
  EXPECT_EQ(LogCount("player pass"), 1);  // the striker's restart pass has begun
}

TEST_F(ComputerKickOff, OnTheHumansTurnTheStrikerKeepsItsHomeAndNeverKicksOff) {
  PlayerPosition::PlayerTurn = true;
  Build({9.8f, 0, 0});
  striker->moveSpeed = 0;
  Frames(2);
  ExpectNear(striker->InitialPosition, {9.8f, 0, 0});
  striker->transform()->setPosition(kSpot);
  Run(2);
  EXPECT_EQ(LogCount("player turn"), 0);
  EXPECT_FALSE(gm->IsGameReady);
}

TEST_F(ComputerKickOff, KicksOffOncePerScene) {
  PlayerPosition::PlayerTurn = false;
  Build(kSpot);
  striker->moveSpeed = 0;
  Run(1.2f);
  ASSERT_TRUE(gm->IsGameReady);
  gm->IsGameReady = false;  // play stops again with the striker still on the spot
  Run(2);
  EXPECT_EQ(LogCount("player turn"), 1);
  EXPECT_FALSE(gm->IsGameReady);
}

// A scene opened on the human kick-off: after a human goal the computer's
// restart comes from the goal trigger, so the striker reaching the spot
// must not kick off as well, in open play after that restart.
TEST_F(ComputerKickOff, AfterAHumanGoalTheGoalTriggerRestartsNotTheStriker) {
  PlayerPosition::PlayerTurn = true;
  Build({9.8f, 0, 0});
  striker->moveSpeed = 0;
  Frames(2);
  PlayerPosition::PlayerTurn = false;  // the human side has scored
  Frames(2);
  ExpectNear(striker->InitialPosition, kSpot);  // it still walks to the spot for that restart
  striker->transform()->setPosition(kSpot);
  Run(3);
  EXPECT_EQ(LogCount("player turn"), 0);
  EXPECT_FALSE(kickOff->initialpass);
  EXPECT_FALSE(gm->IsGameReady);
}

TEST_F(ComputerKickOff, WithoutAStrikerComponentPlayStillStarts) {
  PlayerPosition::PlayerTurn = false;
  platform::GameObject* go = MakeSpot("Opponent", kSpot);
  auto* position = go->AddComponent<OpponentPosition>();
  position->InitialPositonTransform = go->transform();
  position->SecondaryPositonTransform = MakeSpot("OpponentKickOffSpot", kSpot)->transform();
  Run(1.2f);
  EXPECT_TRUE(gm->IsGameReady);
  EXPECT_FALSE(position->playerScript);
}

}  // namespace
