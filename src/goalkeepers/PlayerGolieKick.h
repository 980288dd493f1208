#pragma once
#include "goalkeepers/GoalKick.h"

// The human keeper's goal kick, from (-48, 0, 0) up the pitch toward +x.
class PlayerGolieKick : public GoalKick {
 public:
  PlayerGolieKick() : GoalKick(kPlayerGolieKickRules) {}
};
