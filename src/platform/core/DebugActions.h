#pragma once
#include <functional>

#include "platform/math/Math.h"

namespace platform {

class GameObject;

// `--push` and the input script's "push": set a body's velocity on the next
// physics step. Physics fills this in; without it a push is refused.
std::function<bool(GameObject*, Vector3)>& PushVelocityHook();

}  // namespace platform
