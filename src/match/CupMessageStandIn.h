#pragma once
#include "platform/core/Component.h"

// Stands in for the cup's closing screen: shows the stored "message" and a
// button back to the main menu.
class CupMessageStandIn : public platform::Component {
 public:
  static constexpr const char* kMenuScene = "MainMenu";

  void OnGUI() override;
};
