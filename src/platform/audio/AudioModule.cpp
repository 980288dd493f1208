// Opens the sound device for the windowed game. The headless runner stays
// silent by design; a missing device is one warning, never a failed start.
#include "platform/app/App.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"

namespace platform {
namespace {
bool StartAudio(const Options&, std::string*) {
  if (Application::headless()) return true;
  std::string why;
  if (!AudioDevice::Open(&why)) Debug::LogWarning("audio: no sound device (" + why + "); playing silently");
  return true;
}

const bool kRegistered = [] {
  RegisterAppModule({"audio", StartAudio, [] { AudioDevice::Close(); }});
  return true;
}();
}  // namespace
}  // namespace platform
