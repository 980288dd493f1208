#pragma once
#include "goalkeepers/GoalKick.h"

// The computer keeper's goal kick, from (48, 0, 0) toward -x.
class OpponentGolieKick : public GoalKick {
 public:
  OpponentGolieKick() : GoalKick(kOpponentGolieKickRules) {}
};
