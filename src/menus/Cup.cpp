#include "menus/Cup.h"

#include <algorithm>

#include "platform/core/Random.h"

namespace Cup {
namespace {
constexpr Group kGroups[] = {
    {"A", 0, 4},   {"B", 4, 0},   {"C", 8, 12},  {"D", 12, 8},
    {"E", 16, 20}, {"F", 20, 16}, {"G", 24, 28}, {"H", 28, 24},
};
constexpr int kFirstHalfOfDraw = 16;  // groups A to D

bool Taken(int team, int playerTeam, const Opponents& o, int upTo) {
  if (team == playerTeam) return true;
  for (int k = 0; k < upTo; ++k)
    if (o[k] == team) return true;
  return false;
}

// Draws in [lo, hi) until the value is free of the player and the given matches.
int DrawFree(int lo, int hi, int playerTeam, const Opponents& o, int upTo) {
  int team;
  do team = platform::Random::Range(lo, hi);
  while (Taken(team, playerTeam, o, upTo));
  return team;
}
}  // namespace

const Group* GroupOf(int team) {
  if (team < 0 || team >= kTeams) return nullptr;
  return &kGroups[team / kGroupSize];
}

const Group& GroupByLetter(char letter) {
  for (const Group& g : kGroups)
    if (g.letter[0] == letter) return g;
  return kGroups[0];
}

void Draw(const Group& group, int playerTeam, Opponents& o) {
  for (int team = group.first; team < group.first + kGroupSize; ++team) {
    if (team == playerTeam) continue;
    for (int k = 0; k < 3; ++k)
      if (o[k] == kNotDrawn) {
        o[k] = team;
        break;
      }
  }
  // Match 4 comes from the partner group, which holds none of the player's
  // group; it also steers clear of 5 to 7 when those were kept.
  Opponents others = o;
  others[3] = kNotDrawn;
  do o[3] = platform::Random::Range(group.partnerFirst, group.partnerFirst + kGroupSize);
  while (std::find(others.begin(), others.end(), o[3]) != others.end() || o[3] == playerTeam);
  bool firstHalf = group.first < kFirstHalfOfDraw;
  if (o[4] == kNotDrawn) o[4] = DrawFree(firstHalf ? 0 : kFirstHalfOfDraw, firstHalf ? kFirstHalfOfDraw : kTeams, playerTeam, o, 4);
  if (o[5] == kNotDrawn) o[5] = DrawFree(0, kTeams, playerTeam, o, 5);
  if (o[6] == kNotDrawn) o[6] = DrawFree(0, kTeams, playerTeam, o, 6);
}

void StoreNew(const Opponents& o) {
  for (int n = 1; n <= kMatches; ++n) SavedKeys::MatchTeamIndexKey(n).Set(o[n - 1]);
  for (int n = 1; n <= kMatches; ++n) {
    SavedKeys::MatchScoreKey(n, SavedKeys::Side::Player).Set(SavedKeys::kNotPlayed);
    SavedKeys::MatchScoreKey(n, SavedKeys::Side::Opponent).Set(SavedKeys::kNotPlayed);
    SavedKeys::MatchStatsKept(n).Set(false);  // a new cup's matches have none yet
  }
  SavedKeys::matchNumber.Set(1);
}

Opponents LoadOpponents() {
  Opponents o{};
  for (int n = 1; n <= kMatches; ++n) o[n - 1] = SavedKeys::CupTeamIndex(SavedKeys::MatchTeamIndexKey(n).Get());
  return o;
}

bool HasPendingCup() { return SavedKeys::HasPendingCup.IsOn(); }

int CurrentMatchIndex(int matchNumber, const Opponents& o) {
  return matchNumber >= 1 && matchNumber <= kMatches ? o[matchNumber - 1] : 1;
}

std::string ScoreText(int a, int b) {
  auto two = [](int v) {
    std::string t = v <= 9 && v >= 0 ? "0" : "";
    t += std::to_string(v);  // appended: GCC 12 warns (-Wrestrict) on "0" + string
    return t;
  };
  return two(a) + " - " + two(b);
}

}  // namespace Cup
