#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// "MainMenu" holds both menus: this turns on the one the player's flow uses
// as the scene loads, and turns the other off before it ever starts.
class MenuFlowRoots : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> panelRoots;
  std::vector<platform::Ref<platform::GameObject>> sceneRoots;

  void Awake() override;
};
