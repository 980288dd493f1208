#pragma once
// What the services ask of the device. The null backend (headless runs and
// tests) logs and touches nothing outside the data dir; the desktop backend
// goes through SDL.
#include <functional>
#include <string>

namespace platform::Services {

struct Backend {
  std::function<bool(const std::string& url)> openUrl;
  std::function<bool(const std::string& text)> setClipboard;
  std::function<void(bool awake)> keepAwake;
};

Backend& Current();
void UseNullBackends();
void UseDesktopBackends();  // needs SDL's video subsystem (the window) for the clipboard

}  // namespace platform::Services
