#include "throwins/HandOver.h"

#include "match/GameManager.h"
#include "platform/core/GameObject.h"

namespace throwins {

bool FoulPending() {
  const GameManager& gm = GameManager::SharedObject();
  return gm.OpponentMadeFoul || gm.PlayerMadeFoul;
}

bool HandOver(platform::Component& field, const std::string& handlerType) {
  for (platform::Component* c : field.gameObject()->GetComponents<platform::Component>()) {
    if (c == &field || c->typeName() != handlerType) continue;
    field.setEnabled(false);
    c->setEnabled(true);
    return true;
  }
  return false;
}

}  // namespace throwins
