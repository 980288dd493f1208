#pragma once
// The international cup as both cup screens share it: the groups, the draw
// of a new cup, and the stored schedule (opponents, scores, next match).
#include <array>
#include <string>

#include "menus/SavedKeys.h"

namespace Cup {

constexpr int kMatches = SavedKeys::kCupMatches;
constexpr int kTeams = SavedKeys::kCupTeams;
constexpr int kGroupSize = 4;
constexpr int kNotDrawn = -1;

// Opponents of matches 1..7 by cup team index (slot 0 is match 1).
using Opponents = std::array<int, kMatches>;

struct Group {
  const char* letter;  // "A".."H"
  int first;           // its four indices start here
  int partnerFirst;    // the group match 4 is drawn from
};

// The group holding `team`; null outside 0..31.
const Group* GroupOf(int team);
const Group& GroupByLetter(char letter);  // 'A'..'H'; anything else is "A"

// Fills every opponent still kNotDrawn and draws match 4 anew: matches 1 to 3
// are the player's group-mates in ascending order, match 4 a team of the
// partner group, 5 one of the player's half of the draw (0..15 or 16..31),
// 6 and 7 any team. All seven differ from each other and from the player.
// An opponent already drawn (a re-entry) is kept, so match 4 avoids 5 to 7.
void Draw(const Group& group, int playerTeam, Opponents& opponents);

// The stored cup: seven opponents, fourteen scores at -1, match 1 next.
void StoreNew(const Opponents& opponents);
// The stored opponents, each made safe to index the 32-entry cup arrays.
Opponents LoadOpponents();

// "HasPendingCup" reads 1.
bool HasPendingCup();
// The opponent of match `matchNumber` (1..7), or team 1 for any other number.
int CurrentMatchIndex(int matchNumber, const Opponents& opponents);

// "02 - 01": each value of 9 or less with a leading "0".
std::string ScoreText(int playerGoals, int opponentGoals);

}  // namespace Cup
