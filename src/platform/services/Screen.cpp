/*
 * Passes the size through from Input and remembers the sleep setting, telling the current backend
 * on each set whether to stay awake.
 */
#include "platform/services/Screen.h"

#include "platform/core/Statics.h"
#include "platform/input/Input.h"
#include "platform/services/Backends.h"

namespace platform::Screen {
namespace {
int gTimeout = kSystemSetting;
const bool kReset = [] {
  Statics::AddReset([] { gTimeout = kSystemSetting; });
  return true;
}();
}  // namespace

int width() { return Input::screenWidth(); }
int height() { return Input::screenHeight(); }

void SetSleepTimeout(int timeout) {
  gTimeout = timeout;
  // Calling an empty std::function would throw, so a backend may leave keepAwake unset.
  if (Services::Current().keepAwake) Services::Current().keepAwake(timeout == kNeverSleep);
}
int sleepTimeout() { return gTimeout; }
}  // namespace platform::Screen
