#pragma once
#include "platform/core/Component.h"

// The panel-based main menu. For now only its class-wide team indices; the
// menu joins this class later.
class Guimanager : public platform::Component {
 public:
  static inline int team1 = 0;  // human team, for flags
  static inline int team2 = 0;  // computer team, for flags
};
