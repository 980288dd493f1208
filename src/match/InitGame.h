#pragma once
#include "platform/core/Component.h"

// The match controller. For now only its class-wide flags; the controller
// joins this class later. The names say the opposite of what they hold.
class InitGame : public platform::Component {
 public:
  static inline bool matchcomplete = false;  // the first half is over
  static inline bool halfComplete = false;   // the match is over
};
