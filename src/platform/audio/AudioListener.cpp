#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Voice.h"
#include "platform/core/Application.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"

namespace platform {
namespace {
struct ListenerState {
  float volume = 1;
  bool paused = false;
  bool away = false;       // the app is paused: voices and their clock hold, `paused` is untouched
  double pausedAt = 0;     // real time when the pause began
  double pausedTotal = 0;  // real time spent paused before that
};
ListenerState gListener;

const bool kRegistered = [] {
  DumpSections::Add("listener", [] {
    return nlohmann::json{{"volume", gListener.volume}, {"paused", gListener.paused}};
  });
  // Runtime::Reset puts real time back to 0, so the clock's offsets go with it.
  Statics::AddReset([] {
    gListener = ListenerState{};
    AudioDevice::SetMasterVolume(1);
    AudioDevice::ResumeAll();
  });
  return true;
}();
}  // namespace

namespace AudioListener {

float volume() { return gListener.volume; }

void setVolume(float v) {
  if (std::isnan(v)) return;
  gListener.volume = std::clamp(v, 0.0f, 1.0f);
  AudioDevice::SetMasterVolume(gListener.volume);
}

bool pause() { return gListener.paused; }

namespace {
bool Held() { return gListener.paused || gListener.away; }
// Applies a change of either hold; the voices follow the two together.
void Hold(bool* which, bool on) {
  if (*which == on) return;
  bool was = Held();
  *which = on;
  if (was == Held()) return;
  double now = Time::realtimeSinceStartup();
  if (Held()) {
    gListener.pausedAt = now;
    Voice::PauseAll();
  } else {
    gListener.pausedTotal += now - gListener.pausedAt;
    Voice::ReleaseAll();
  }
}
// An app pause holds every sound and gives back exactly the listener it found.
const bool kAppPause = [] {
  Application::AddPauseListener([](bool paused) { Hold(&gListener.away, paused); });
  return true;
}();
}  // namespace

void setPause(bool paused) { Hold(&gListener.paused, paused); }

double Clock() {
  double now = Held() ? gListener.pausedAt : Time::realtimeSinceStartup();
  return now - gListener.pausedTotal;
}

}  // namespace AudioListener

}  // namespace platform
