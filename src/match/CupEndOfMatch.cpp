/*
 * Stores a finished cup match in the saved keys and turns its score into an outcome; the match
 * number found from the opponent picks both the keys and the rule applied.
 */
#include "match/CupEndOfMatch.h"

#include "menus/SavedKeys.h"

namespace {
int FinishedMatch(int opponent) {
  for (int n = 1; n <= SavedKeys::kCupMatches; ++n)
    if (SavedKeys::MatchTeamIndexKey(n).Get() == opponent) return n;
  return 1;
}

bool GroupMatch(int n) { return n <= 3; }
}  // namespace

CupMatchResult RecordCupMatch(int opponent, int playerGoals, int opponentGoals, const StatsSheet* stats) {
  CupMatchResult result;
  const int n = FinishedMatch(opponent);
  result.match = n;
  SavedKeys::MatchScoreKey(n, SavedKeys::Side::Player).Set(playerGoals);
  SavedKeys::MatchScoreKey(n, SavedKeys::Side::Opponent).Set(opponentGoals);
  if (stats) stats->StoreForCupMatch(n);

  // A draw is enough in matches 1 to 3 but not later: 1-1 in match 5 fails both tests and takes
  // the lost branch below.
  if (playerGoals > opponentGoals || GroupMatch(n)) {
    if (n + 1 > SavedKeys::kCupMatches) {
      SavedKeys::message.Set(SavedKeys::kCupWonMessage);
      SavedKeys::Flush();
      result.outcome = CupOutcome::Won;
    }
    // A won final comes through here as well: match 7 stores 8 as the next number, and the outcome
    // stays Won.
    SavedKeys::matchNumber.Set(n + 1);
    SavedKeys::Levelno.Set(SavedKeys::Levelno.Get() + 1);
    SavedKeys::Flush();
    return result;
  }
  SavedKeys::message.Set(SavedKeys::kCupLostMessage);
  SavedKeys::lost.Set(true);
  SavedKeys::Flush();
  result.outcome = CupOutcome::Lost;
  return result;
}
