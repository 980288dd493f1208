// Opens the sound device for the windowed game. The headless runner stays
// silent by design; a missing device is one warning, never a failed start.
#include "platform/app/App.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/MixerLibrary.h"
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
  AppModule m("audio", StartAudio, [] { AudioDevice::Close(); });
  // SDL_mixer and its decoders are some thirty libraries to load and link:
  // done on the app's worker while the window opens, the device's open finds them there.
  m.prepare = [](const Options&) -> AppModule::Work {
    return [](std::stop_token) {
      std::string ignored;  // a failure is met again, and reported, when the device opens
      mixer::Load(&ignored);
    };
  };
  RegisterAppModule(std::move(m));
  return true;
}();
}  // namespace
}  // namespace platform
