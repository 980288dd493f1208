#pragma once
#include "platform/core/Component.h"

// The match HUD controller. For now only its class-wide flags; the HUD
// joins this class later.
class Manager : public platform::Component {
 public:
  static inline bool pause = false;         // the HUD's pause is on
  static inline bool ismatchscene = false;  // the next main menu opens on the cup panel
};
