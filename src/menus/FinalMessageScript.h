#pragma once
#include "platform/core/Component.h"

// The cup's closing message on its own scene: green for a won cup, red for a
// lost one. Showing it ends the cup.
class FinalMessageScript : public platform::Component {
 public:
  static constexpr const char* kSorry = "Sorry";
  static constexpr const char* kMenuScene = "MainMenu";
  void Start() override;
  void MainMenu();  // the closing screen's button
};
