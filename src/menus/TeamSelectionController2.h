#pragma once
#include "platform/core/Component.h"

// The opponent picker of the scene-based menus. For now only its
// class-wide index; the picker joins this class later.
class TeamSelectionController2 : public platform::Component {
 public:
  static inline int teamIndex = 0;
};
