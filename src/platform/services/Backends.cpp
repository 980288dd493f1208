/*
 * Keeps one process-wide set of device callbacks that starts as the null set and is replaced whole
 * by the two Use functions. Current() returns a reference to it, so a swap shows through
 * references already held.
 */
#include "platform/services/Backends.h"

#include <SDL.h>

namespace platform::Services {
namespace {
Backend Null() {
  return {[](const std::string&) { return false; }, [](const std::string&) { return false; }, [](bool) {}};
}
}  // namespace

Backend& Current() {
  static Backend b = Null();
  return b;
}

void UseNullBackends() { Current() = Null(); }

void UseDesktopBackends() {
  Current() = {[](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; },
               [](const std::string& text) { return SDL_SetClipboardText(text.c_str()) == 0; },
               [](bool awake) {
                 if (awake) SDL_DisableScreenSaver();
                 else SDL_EnableScreenSaver();
               }};
}

}  // namespace platform::Services
