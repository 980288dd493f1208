/*
 * Holds the shared clock state and guards changes to its scale.
 */
#include "platform/core/Time.h"

#include <cmath>

#include "platform/core/Debug.h"

namespace platform::Time {

TimeState& State() {
  static TimeState state;
  return state;
}

void setTimeScale(float scale) {
  // Negated so that NaN, for which >= is false, is refused too; 0 is allowed.
  if (!(scale >= 0) || std::isinf(scale)) {
    Debug::LogError("time scale must be 0 or more");
    return;
  }
  State().timeScale = scale;
}

}  // namespace platform::Time
