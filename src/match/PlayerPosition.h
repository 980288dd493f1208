#pragma once
#include "platform/core/Component.h"

// Kick-off positioning. For now only its class-wide flag; the behaviour
// joins this class later.
class PlayerPosition : public platform::Component {
 public:
  static inline bool PlayerTurn = true;  // the human team takes the next kick-off
};
