// The end of a cup match: the result goes into the stored cup and decides
// whether the cup goes on, is won or is lost; the closing scene shows the
// stored message.
#include <gtest/gtest.h>

#include <optional>

#include "content/MatchArt.h"
#include "match/CupEndOfMatch.h"
#include "match/StatsSheet.h"
#include "menus/Cup.h"
#include "menus/FinalMessageScript.h"
#include "platform/ui/UiQuery.h"
#include "match/InitGame.h"
#include "menus/SavedKeys.h"
#include "test_clock_fixture.h"

namespace {

// Checks the end of a cup match at two levels. The table and CupStats call RecordCupMatch directly
// on a cup that StoreCup has put in the settings store, then read back the scores, next match,
// message and statistics. PlayToFullTime instead runs a second half frame by frame past 45:00, and
// its tests look at what the match itself stored and which scene it ended in. The settings store
// is the shared state, so the opponents must be stored before a result is recorded.
struct CupCase {
  const char* name;
  int match;  // the opponent is stored for this match; 0: for none
  int playerGoals, opponentGoals;
  // The match whose score keys take the result; it differs from match only for an unknown
  // opponent, where 0 becomes 1.
  int recordedAs;
  CupOutcome outcome;
  std::optional<int> matchNumber;  // none: left as it was (5)
  int levelno;                     // was 3
  const char* message;
  int lost;
};

const char* const kWon = "Congratulation!\nYou won the International Cup.";
const char* const kLost = "Sorry!\nYou loose the International Cup.";

// A draw in match 3 goes on but a draw in match 4 loses. A lost cup keeps matchNumber and levelno;
// otherwise a result in match 5 gives 6 and levelno rises from 3 to 4.
const CupCase kCupCases[] = {
    {"DrawInMatch3GoesOn", 3, 1, 1, 3, CupOutcome::GoesOn, 4, 4, "", 0},
    {"DefeatInMatch2GoesOn", 2, 0, 3, 2, CupOutcome::GoesOn, 3, 4, "", 0},
    {"WinInMatch5GoesOn", 5, 2, 1, 5, CupOutcome::GoesOn, 6, 4, "", 0},
    {"DrawInMatch4Loses", 4, 2, 2, 4, CupOutcome::Lost, std::nullopt, 3, kLost, 1},
    {"DefeatInMatch7Loses", 7, 0, 1, 7, CupOutcome::Lost, std::nullopt, 3, kLost, 1},
    {"WinInMatch7WinsTheCup", 7, 3, 0, 7, CupOutcome::Won, 8, 4, kWon, 0},
    {"UnknownOpponentRecordsAsMatch1", 0, 0, 0, 1, CupOutcome::GoesOn, 2, 4, "", 0},
};

// A cup under way: opponents 20..26 in matches 1..7, nothing played yet.
void StoreCup() {
  for (int n = 1; n <= 7; ++n) {
    SavedKeys::MatchTeamIndexKey(n).Set(19 + n);
    // Minus one, not 0, so that a recorded 0:0 differs from a match left untouched.
    SavedKeys::MatchScoreKey(n, SavedKeys::Side::Player).Set(-1);
    SavedKeys::MatchScoreKey(n, SavedKeys::Side::Opponent).Set(-1);
  }
  // The draw in match 3 must give 4 although 5 is stored here, so the next number has to come from
  // the match found by its opponent.
  SavedKeys::matchNumber.Set(5);
  SavedKeys::Levelno.Set(3);
}

class CupEnd : public MatchFlowTest, public ::testing::WithParamInterface<CupCase> {};

TEST_P(CupEnd, RecordsTheResultAndDecides) {
  const CupCase& c = GetParam();
  StoreCup();
  // Match 3 gives opponent 22, as StoreCup stored it; 31 is outside 20..26 and so belongs to no
  // match.
  const int opponent = c.match ? 19 + c.match : 31;
  CupMatchResult result = RecordCupMatch(opponent, c.playerGoals, c.opponentGoals);
  EXPECT_EQ(result.match, c.recordedAs);
  EXPECT_EQ(result.outcome, c.outcome);
  for (int n = 1; n <= 7; ++n) {
    const bool played = n == c.recordedAs;
    EXPECT_EQ(SavedKeys::MatchScoreKey(n, SavedKeys::Side::Player).Get(), played ? c.playerGoals : -1) << n;
    EXPECT_EQ(SavedKeys::MatchScoreKey(n, SavedKeys::Side::Opponent).Get(), played ? c.opponentGoals : -1) << n;
  }
  EXPECT_EQ(SavedKeys::matchNumber.Get(), c.matchNumber.value_or(5));
  EXPECT_EQ(SavedKeys::Levelno.Get(), c.levelno);
  EXPECT_EQ(SavedKeys::message.Get(), c.message);
  EXPECT_EQ(Store().GetInt("lost"), c.lost);
  EXPECT_FALSE(Store().dirty());
}

INSTANTIATE_TEST_SUITE_P(Results, CupEnd, ::testing::ValuesIn(kCupCases),
                         [](const auto& info) { return std::string(info.param.name); });

using CupStats = MatchFlowTest;

TEST_F(CupStats, TheResultKeepsTheMatchStatisticsUntilANewCup) {
  StoreCup();
  StatsSheet stats;
  for (int row = 0; row < StatsSheet::kRows; ++row) {
    stats.value[row][0] = row + 1;
    stats.value[row][1] = 20 + row;
  }
  stats.value[StatsSheet::Possession][0] = 55;
  stats.value[StatsSheet::Possession][1] = 45;
  RecordCupMatch(19 + 2, 1, 0, &stats);
  EXPECT_FALSE(Store().dirty()) << "flushed with the result";
  EXPECT_EQ(StatsSheet::OfCupMatch(2), stats);
  // Shots is row 1, so the loop gave it 1 + 1 = 2; the key's suffix 1 stands for column 0 and
  // suffix 2 for column 1.
  EXPECT_EQ(Store().GetInt("match2shots1"), 2);
  EXPECT_EQ(Store().GetInt("match2possession2"), 45);
  for (int n : {1, 3, 7}) EXPECT_FALSE(StatsSheet::OfCupMatch(n)) << n;

  Cup::StoreNew({1, 2, 3, 4, 5, 6, 7});
  EXPECT_FALSE(StatsSheet::OfCupMatch(2)) << "a new cup's match 2 is not played yet";
}

TEST_F(CupStats, ResultsSavedWithoutStatisticsOrWithEditedOnesStillRead) {
  // Saved by a game that kept no statistics: the score reads, the statistics are absent.
  StoreCup();
  RecordCupMatch(19 + 1, 2, 2);
  EXPECT_EQ(SavedKeys::MatchScoreKey(1, SavedKeys::Side::Player).Get(), 2);
  EXPECT_FALSE(StatsSheet::OfCupMatch(1));
  // Edited by hand: shown within bounds.
  SavedKeys::MatchStatsKept(1).Set(true);
  // With the kept flag set, 250 reads as 100 and -4 as 0, while Saves, given no value here, reads
  // as 0.
  Store().SetInt("match1possession1", 250);
  Store().SetInt("match1shots2", -4);
  const std::optional<StatsSheet> read = StatsSheet::OfCupMatch(1);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->value[StatsSheet::Possession][0], 100);
  EXPECT_EQ(read->value[StatsSheet::Shots][1], 0);
  EXPECT_EQ(read->value[StatsSheet::Saves][0], 0);
}

class CupFullTime : public MatchFlowTest {
 protected:
  // The closing scene's pictures must exist for it to load.
  void SetUp() override {
    MatchFlowTest::SetUp();
    content::RegisterContentArt(content::CurrentSides());
  }
  // The second half of cup match `match` (opponent `match` stored for it) runs to full time.
  void PlayToFullTime(int match, int playerGoals, int opponentGoals) {
    for (int n = 1; n <= 7; ++n) SavedKeys::MatchTeamIndexKey(n).Set(n);
    // Set before the controller is added; with the short step of a quick half the clock ticks once
    // on each 1/64 s frame.
    InitGame::quickHalf = true;
    gm->IsFirstHalf = false;
    gm->isQuickMatch = false;
    gm->CurrentMatch = match;
    platform::CreateObject("Main Camera")->AddComponent<InitGame>();
    gm->playerTeamGoals = playerGoals;
    gm->opponentTeamGoals = opponentGoals;
    Frames();
    // Raised only now because adding the controller clears it, and the clock stands without it.
    gm->IsGameReady = true;
    // 2700 ticks reach 45:00 and one more ends the half.
    Frames(2701);
  }
  static bool Shown(const std::string& text) {
    for (const auto& e : platform::ui::VisibleElements())
      if (e.text == text) return true;
    return false;
  }
};

TEST_F(CupFullTime, AGroupMatchGoesOnOnceHoweverLongTheStopLasts) {
  PlayToFullTime(3, 1, 1);
  EXPECT_TRUE(InitGame::halfComplete);
  Frames(10);
  EXPECT_EQ(SavedKeys::MatchScoreKey(3, SavedKeys::Side::Player).Get(), 1);
  EXPECT_TRUE(StatsSheet::OfCupMatch(3)) << "the statistics go with the result";
  EXPECT_EQ(SavedKeys::matchNumber.Get(), 4);
  // This is the value that shows a repeat: recording match 3 twice would still leave matchNumber
  // at 4 but raise Levelno to 2.
  EXPECT_EQ(SavedKeys::Levelno.Get(), 1);
  EXPECT_NE(platform::SceneManager::ActiveSceneName(), "FinalCeleberation");
}

TEST_F(CupFullTime, WinningTheFinalEndsInTheClosingSceneWithTheMessage) {
  PlayToFullTime(7, 2, 1);
  EXPECT_EQ(SavedKeys::matchNumber.Get(), 8);
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "FinalCeleberation");
  Frames();
  EXPECT_TRUE(Shown(kWon));
}

TEST_F(CupFullTime, TheClosingSceneShowsWhateverMessageIsStored) {
  SavedKeys::message.Set(kLost);
  // Loaded without playing a match, so the text can only come from the stored message.
  ASSERT_TRUE(platform::Runtime::Get().LoadSceneNow("FinalCeleberation"));
  Frames();
  EXPECT_TRUE(Shown(kLost));
}

}  // namespace
