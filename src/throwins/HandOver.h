#pragma once
// What the field behaviours of both sides ask at a throw-in.
#include "platform/core/GameObject.h"

namespace throwins {
// A foul flag is set: a throw-in is under way.
bool FoulPending();
// Switches `field` off and the throw-in handler `Handler` on its object on.
// Without such a handler nothing is switched (nobody would switch the field
// behaviour on again) and the answer is false.
template <class Handler>
bool HandOver(platform::Component& field) {
  Handler* handler = field.GetComponent<Handler>();
  if (!handler) return false;
  field.setEnabled(false);
  handler->setEnabled(true);
  return true;
}
}  // namespace throwins
