#pragma once
// The end of a cup match: the result goes into the cup's stored schedule and
// decides whether the cup goes on. The three group matches go on whatever
// their result; each knockout match (4 to 7) must be won.
#include "match/StatsSheet.h"

enum class CupOutcome { GoesOn, Won, Lost };

struct CupMatchResult {
  int match = 1;  // the finished match, 1..7
  CupOutcome outcome = CupOutcome::GoesOn;
};

// The finished match is the first of 1..7 whose stored opponent is
// `opponent` (match 1 when none is). Writes its score keys (and `stats`
// beside them, when given), then either
// "matchNumber" and "Levelno" (and the won message after the final), or the
// lost message and "lost", flushing after each group of writes.
CupMatchResult RecordCupMatch(int opponent, int playerGoals, int opponentGoals, const StatsSheet* stats = nullptr);
