#pragma once
#include "goalkeepers/GoalkeeperSave.h"

// The human side's keeper, in front of the goal at -x (facing +x).
class PlayerGolie : public GoalkeeperSave {
 public:
  PlayerGolie() : GoalkeeperSave(kPlayerGolieRules) {}
};
