#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

// The opponent picker of the scene-based menus: like the player's, and it
// never shows the player's own team.
class TeamSelectionController2 : public platform::Component {
 public:
  static inline int teamIndex = 0;
  std::vector<platform::TextureRef> teams;

  void Awake() override;
  void FixedUpdate() override;
};
