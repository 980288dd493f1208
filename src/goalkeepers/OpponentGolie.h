#pragma once
#include "goalkeepers/GoalkeeperSave.h"

// The computer side's keeper, in front of the goal at +x (facing -x). It stands still while a throw-in is pending.
class OpponentGolie : public GoalkeeperSave {
 public:
  OpponentGolie() : GoalkeeperSave(kOpponentGolieRules) {}
};
