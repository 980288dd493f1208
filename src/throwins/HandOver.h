#pragma once
// What the field behaviours of both sides ask at a throw-in.
#include <string>

namespace platform {
class Component;
}

namespace throwins {
// A foul flag is set: a throw-in is under way.
bool FoulPending();
// Switches `field` off and the throw-in handler of class `handlerType` on its
// object on. Without such a handler nothing is switched (nobody would switch
// the field behaviour on again) and the answer is false.
bool HandOver(platform::Component& field, const std::string& handlerType);
}  // namespace throwins
