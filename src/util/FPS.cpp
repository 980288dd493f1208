#include "util/FPS.h"

#include <cmath>
#include <cstdio>
#include <numeric>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "util/UtilSettings.h"

using namespace platform;

REGISTER_COMPONENT(FPS) {
  r.field("fpsCounter", &FPS::fpsCounter)
      .field("sampleFrames", &FPS::sampleFrames)
      .field("greenFrames", &FPS::greenFrames)
      .field("yellowFrames", &FPS::yellowFrames)
      .field("frameTimes", &FPS::frameTimes)
      .field("fps", &FPS::fps)
      .field("shown", &FPS::shown);
}

Color FPS::ColourFor(float rate) const {
  if (rate >= static_cast<float>(greenFrames)) return kGreen;
  if (rate >= static_cast<float>(yellowFrames)) return kYellow;
  return kRed;
}

// The counter's object goes with its text (a backdrop on it too); when the
// text is on this object only the text is switched, so the count goes on.
void FPS::Show(bool on) {
  shown = on;
  ui::Text* text = fpsCounter.get();
  if (!text) return;
  if (text->gameObject() == gameObject())
    text->setEnabled(on);
  else
    text->gameObject()->SetActive(on);
}

void FPS::Start() { Show(UtilSettings::showFPS.IsOn()); }

void FPS::Update() {
  if (Input::GetKeyDown(kToggleKey)) Show(!shown);
  frameTimes.push_back(Time::unscaledDeltaTime());
  // A window of one frame or none would never fill (or divide by nothing).
  const size_t window = sampleFrames > 2 ? static_cast<size_t>(sampleFrames - 1) : 1;
  if (frameTimes.size() < window) return;
  const double mean = std::accumulate(frameTimes.begin(), frameTimes.end(), 0.0) / static_cast<double>(frameTimes.size());
  frameTimes.clear();
  // Kept to the two decimals shown, so the colour is that of the number read:
  // sixty frames of 1/60 s are 60.00 and green, not 59.999996 and yellow.
  fps = mean > 0 ? static_cast<float>(std::round(100 / mean) / 100) : 0;
  if (ui::Text* text = fpsCounter.get()) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f FPS", fps);
    text->text = buffer;
    text->color = ColourFor(fps);
  }
}
