#pragma once
#include "goalkeepers/GoalkeeperSave.h"

// A second save behaviour for the human keeper: it holds a catch for two
// seconds, picks the ball up, then switches PlayerGolie off and
// PlayerGolieKick on. It stays on itself and goes on posing the keeper
// during the goal kick, so the match scene's keeper carries PlayerGolie.
class pg : public GoalkeeperSave {
 public:
  pg() : GoalkeeperSave(kPgRules) {}
};
