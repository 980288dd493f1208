#include "platform/services/ScreenCapture.h"

#include <algorithm>

#include "platform/core/Debug.h"

namespace platform::ScreenCapture {

// The renderer's capture (render/ScreenCapture.h). Weak: programs without the
// renderer (the headless tests of this module) link without it.
bool Request(const std::string& file, int scale) __attribute__((weak));

bool CaptureScreenshot(const std::string& path, int superSize) {
  if (path.empty()) {
    Debug::LogError("ScreenCapture: no file name given");
    return false;
  }
  if (!Request) {
    Debug::Log("ScreenCapture: nothing is drawn in this program; nothing captured for " + path);
    return false;
  }
  return Request(path, std::clamp(superSize, 1, 5));  // logs itself when nothing is drawn
}

}  // namespace platform::ScreenCapture
