#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"

// The player's team picker of the scene-based menus: keeps the class-wide
// index inside the cup's 32 teams and shows that team's flag.
class TeamSelectionController : public platform::Component {
 public:
  static constexpr int kTeams = 32;
  static inline int teamIndex = 0;
  // By cup team index; empty in the scene means the cup's own flags.
  std::vector<platform::TextureRef> teams;

  // 32 or more becomes 0, below 0 becomes 31.
  static int Wrap(int index) { return index >= kTeams ? 0 : index < 0 ? kTeams - 1 : index; }
  void Awake() override;
  void FixedUpdate() override;
};
