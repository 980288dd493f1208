#pragma once
#include "platform/core/Component.h"

// A one-button main menu so the game runs from start-up to a match until the
// real menus arrive: it names the two teams and its "Play" starts a quick
// match between them. Drawn with the immediate-mode GUI.
class StandInMenu : public platform::Component {
 public:
  static constexpr int kPlayerTeam = 0;    // quick-game team indices
  static constexpr int kOpponentTeam = 1;

  void Start() override;
  void OnGUI() override;
  // What "Play" does: set up a quick match and load the match scene.
  void Play();
};
