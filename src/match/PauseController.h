#pragma once
#include "platform/core/Component.h"

// The back-key pause. For now only its class-wide flag; the behaviour
// joins this class later.
class PauseController : public platform::Component {
 public:
  static inline bool isPaused = false;
};
