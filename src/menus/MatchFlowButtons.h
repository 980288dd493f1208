#pragma once
#include <vector>

#include "menus/ButtonAction.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// The match's panel buttons in the scene-based flow: each becomes a
// ButtonAction of its role (so "menu" leads back to the cup screen and a
// cup's second half passes through the kick-off scene); the panel flow keeps
// the HUD's own buttons.
class MatchFlowButtons : public platform::Component {
 public:
  std::vector<platform::Ref<platform::GameObject>> buttons;
  std::vector<Buttons> roles;  // one for each of `buttons`

  void Awake() override;
};
