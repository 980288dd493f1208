/*
 * Builds a StatsSheet either from the live tallies of the match or from the saved keys of a cup
 * match, and writes one back to those keys. Loading and storing both walk kStatsRows, so a row's
 * key and its place in the enum must stay in step.
 */
#include "match/StatsSheet.h"

#include <algorithm>
#include <cmath>

#include "match/MatchStats.h"
#include "match/ShotStats.h"
#include "menus/SavedKeys.h"

const StatsRowInfo kStatsRows[StatsSheet::kRows] = {
    {"POSSESSION", "possession", true},   {"SHOTS", "shots", false},
    {"ON TARGET", "onTarget", false},     {"SAVES", "saves", false},
    {"PASSES COMPLETED", "passes", false}, {"THROW-INS", "throwIns", false},
    {"GOAL KICKS", "goalKicks", false},
};

namespace {
using SavedKeys::Side;

void Copy(int (&to)[2], const int (&from)[2]) { std::copy(from, from + 2, to); }
}  // namespace

StatsSheet StatsSheet::OfMatch() {
  const shot_stats::Tally& t = shot_stats::Current();
  const match_stats::Counts& c = match_stats::Current();
  StatsSheet s;
  const float total = c.possession[0] + c.possession[1];
  // With no possession yet both shares stay 0, which also avoids dividing by zero.
  if (total > 0) {
    s.value[Possession][0] = static_cast<int>(std::lround(100 * c.possession[0] / total));
    // Taken as the remainder so the pair adds up to 100: for 1 and 7 the first share is 12.5,
    // rounded to 13, and this one is 87, where rounding it too would give 88.
    s.value[Possession][1] = 100 - s.value[Possession][0];
  }
  Copy(s.value[Shots], t.shots);
  Copy(s.value[OnTarget], t.onTarget);
  Copy(s.value[Saves], t.saves);
  Copy(s.value[PassesCompleted], c.passesCompleted);
  Copy(s.value[ThrowIns], t.throwIns);
  Copy(s.value[GoalKicks], t.goalKicks);
  return s;
}

std::optional<StatsSheet> StatsSheet::OfCupMatch(int match) {
  if (!SavedKeys::MatchStatsKept(match).IsOn()) return std::nullopt;
  StatsSheet s;
  for (int row = 0; row < kRows; ++row) {
    const int cap = kStatsRows[row].percent ? 100 : 9999;  // an edited store shows nothing absurd
    for (Side side : {Side::Player, Side::Opponent}) {
      const int v = SavedKeys::MatchStatKey(match, kStatsRows[row].key, side).Get();
      s.value[row][side == Side::Player ? 0 : 1] = std::clamp(v, 0, cap);
    }
  }
  return s;
}

void StatsSheet::StoreForCupMatch(int match) const {
  for (int row = 0; row < kRows; ++row) {
    SavedKeys::MatchStatKey(match, kStatsRows[row].key, Side::Player).Set(value[row][0]);
    SavedKeys::MatchStatKey(match, kStatsRows[row].key, Side::Opponent).Set(value[row][1]);
  }
  // Set after the values, since OfCupMatch reads none of them unless this flag is on.
  SavedKeys::MatchStatsKept(match).Set(true);
}
