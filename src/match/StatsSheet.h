#pragma once
#include <optional>

// The match statistics as the half-time and full-time panels show them and
// a cup match's result keeps them: one row per figure, the human side's
// value first. Possession is in whole percents that add up to 100 once
// either side has had the ball.
struct StatsSheet {
  enum Row { Possession, Shots, OnTarget, Saves, PassesCompleted, ThrowIns, GoalKicks, kRows };
  int value[kRows][2]{};

  // From this match's tallies so far.
  static StatsSheet OfMatch();
  // What cup match `match` (1..7) kept; nothing for a match played before
  // statistics were kept, or not played yet.
  static std::optional<StatsSheet> OfCupMatch(int match);
  // Kept beside cup match `match`'s result (written, not flushed).
  void StoreForCupMatch(int match) const;

  bool operator==(const StatsSheet&) const = default;
};

struct StatsRowInfo {
  const char* label;  // as the panels show it
  const char* key;    // in the saved keys
  bool percent;
};
// The rows in order, indexed by StatsSheet::Row.
extern const StatsRowInfo kStatsRows[StatsSheet::kRows];
