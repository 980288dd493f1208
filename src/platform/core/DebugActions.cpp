/*
 * Holds one process-wide hook, empty until assigned, built on first call.
 */
#include "platform/core/DebugActions.h"

namespace platform {
std::function<bool(GameObject*, Vector3)>& PushVelocityHook() {
  static std::function<bool(GameObject*, Vector3)> hook;
  return hook;
}
}  // namespace platform
