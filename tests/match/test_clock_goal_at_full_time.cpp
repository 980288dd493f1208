// A goal while the clock reads 45:00 stops play before the clock can tick on
// to end the half; the half still ends, with the goal counted, and a cup
// match records its result.
#include <gtest/gtest.h>

#include "match/InitGame.h"
#include "match/OGTController.h"
#include "match/PGTController.h"
#include "menus/SavedKeys.h"
#include "players/Player.h"
#include "test_clock_fixture.h"

namespace {

// Scores a goal for either side with the clock at 45:00 and runs on for 11 seconds to see that the
// half ends, the goal stays counted and play does not start again. The ball, cameras and
// controller must stand before the trigger is fired, and a second-half cup row also reads the
// stored result.
struct FullTimeGoalCase {
  const char* name;
  bool firstHalf;
  bool humanScores;
  bool cup;
};

class GoalAtFullTime : public MatchFlowTest, public ::testing::WithParamInterface<FullTimeGoalCase> {};

TEST_P(GoalAtFullTime, TheHalfStillEndsWithTheGoalCounted) {
  const FullTimeGoalCase& c = GetParam();
  for (int n = 1; n <= 7; ++n) SavedKeys::MatchTeamIndexKey(n).Set(n);
  MakeSound();
  // Made before the cameras, because MakeCameras gives ballObject to the follow cameras as their
  // target.
  MakeBall();
  MakeCameras();
  gm->IsFirstHalf = c.firstHalf;
  gm->isQuickMatch = !c.cup;
  gm->CurrentMatch = 2;
  platform::CreateObject("Main Camera")->AddComponent<InitGame>();
  platform::Component* trigger = nullptr;
  if (c.humanScores) trigger = platform::CreateObject("OpponentGoalTrigger")->AddComponent<OGTController>();
  else trigger = platform::CreateObject("PlayerGoalTrigger")->AddComponent<PGTController>();
  Frames();
  // Set after the controller is added, since a first-half load puts both goals back to 0.
  gm->playerTeamGoals = 1;
  gm->opponentTeamGoals = 1;
  gm->GameTime = InitGame::kHalfLength;  // 45:00, play running
  gm->IsGameReady = gm->isTimeActive = true;
  // Two frames are about 0.03 s, less than the 0.1 s tick, so the clock still reads 2700 when the
  // goal comes.
  Frames();
  trigger->OnTriggerEnter(*ballCollider);
  Run(3);

  EXPECT_EQ(c.humanScores ? gm->playerTeamGoals : gm->opponentTeamGoals, 2) << "the goal counts";
  // Despite the names, matchcomplete marks the end of a first half and halfComplete that of a
  // second.
  EXPECT_EQ(c.firstHalf ? InitGame::matchcomplete : InitGame::halfComplete, true) << "the half ended";
  EXPECT_TRUE(Player::noControls);
  EXPECT_FALSE(gm->IsGameReady);
  Run(8);  // past the computer's restart after a human goal
  EXPECT_FALSE(gm->IsGameReady) << "play never resumes after the whistle";
  if (c.cup && !c.firstHalf) {
    // Both sides start at 1, so a human goal stores 2:1 and a computer goal 1:2.
    EXPECT_EQ(SavedKeys::MatchScoreKey(2, SavedKeys::Side::Player).Get(), c.humanScores ? 2 : 1);
    EXPECT_EQ(SavedKeys::MatchScoreKey(2, SavedKeys::Side::Opponent).Get(), c.humanScores ? 1 : 2);
    EXPECT_EQ(SavedKeys::matchNumber.Get(), 3) << "the cup goes on to its next match";
  }
}

INSTANTIATE_TEST_SUITE_P(Goals, GoalAtFullTime,
                         ::testing::Values(FullTimeGoalCase{"HumanGoalEndsTheFirstHalf", true, true, false},
                                           FullTimeGoalCase{"ComputerGoalEndsTheFirstHalf", true, false, false},
                                           FullTimeGoalCase{"HumanGoalEndsTheMatch", false, true, false},
                                           FullTimeGoalCase{"HumanGoalInACupMatchIsRecorded", false, true, true},
                                           FullTimeGoalCase{"ComputerGoalInACupMatchIsRecorded", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
