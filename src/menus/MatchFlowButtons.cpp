/*
 * In the scene-based flow, rewires a list of buttons once in Awake: each button's own click
 * handlers are cleared, and its object gains a ButtonAction carrying the role at the same index.
 */
#include "menus/MatchFlowButtons.h"

#include "menus/MenuFlow.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"

using namespace platform;

REGISTER_COMPONENT(MatchFlowButtons) {
  r.field("buttons", &MatchFlowButtons::buttons).field("roles", &MatchFlowButtons::roles);
}

void MatchFlowButtons::Awake() {
  if (!MenuFlow::Scenes()) return;
  if (buttons.size() != roles.size())
    Debug::LogError("MatchFlowButtons: " + std::to_string(buttons.size()) + " buttons but " +
                    std::to_string(roles.size()) + " roles; the extra ones are left as they are");
  for (size_t k = 0; k < buttons.size() && k < roles.size(); ++k) {
    GameObject* go = buttons[k].get();
    // An empty slot is skipped without shifting the pairing, since both lists are read at k.
    if (!go) continue;
    // The press still reaches the object's components; the HUD's own call goes.
    if (auto* b = go->GetComponent<ui::Button>()) b->onClick.clear();
    go->AddComponent<ButtonAction>()->buttonType = roles[k];
  }
}
