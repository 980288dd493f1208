#pragma once
#include "platform/core/Component.h"

// The player's team picker of the scene-based menus. For now only its
// class-wide index; the picker joins this class later.
class TeamSelectionController : public platform::Component {
 public:
  static inline int teamIndex = 0;
};
