// The match statistics' hooks into the engine: the dump's "stats" section
// (the shot tally, possession and passes, for tools/match-stats and the
// scenario tests; pairs are {"human", "computer"}), and the engine's reset,
// so every test starts from empty tallies.
#include <nlohmann/json.hpp>

#include "match/MatchStats.h"
#include "match/ShotStats.h"
#include "match/StatsSheet.h"
#include "platform/core/Statics.h"

namespace {
template <class T>
nlohmann::json Pair(const T (&v)[2]) {
  return {{"human", v[0]}, {"computer", v[1]}};
}

nlohmann::json WriteSection() {
  const shot_stats::Tally& t = shot_stats::Current();
  const match_stats::Counts& c = match_stats::Current();
  const StatsSheet sheet = StatsSheet::OfMatch();
  return {{"shots", Pair(t.shots)},
          {"onTarget", Pair(t.onTarget)},
          {"saves", Pair(t.saves)},
          {"shotGoals", Pair(t.shotGoals)},
          {"throwIns", Pair(t.throwIns)},
          {"goalKicks", Pair(t.goalKicks)},
          {"possession", Pair(c.possession)},
          {"possessionShare", Pair(sheet.value[StatsSheet::Possession])},
          {"passes", Pair(c.passes)},
          {"passesCompleted", Pair(c.passesCompleted)},
          {"longestStop", t.longestStop},
          {"longestContact", t.longestContact},
          {"goalEntries", t.goalEntries},
          {"farthestX", t.farthestX},
          {"farthestZ", t.farthestZ},
          {"lowest", t.lowest},
          {"halves", t.halves},
          {"score", Pair(t.score)}};
}

const bool kHooks = [] {
  platform::DumpSections::Add("stats", WriteSection);
  platform::Statics::AddReset([] {
    shot_stats::Reset();
    match_stats::Reset();
  });
  return true;
}();
}  // namespace
