#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"
#include "platform/ui/Graphics.h"

// A frame-rate counter: the mean of `sampleFrames` - 1 frame times (real
// time, so it reads right while the game is paused), shown with two
// decimals, green from `greenFrames`, yellow from `yellowFrames`, else red.
// Hidden unless the "showFPS" setting is on; F3 shows or hides it. The
// counter may sit on another object (the HUD), which is then shown and hidden.
class FPS final : public platform::Component {
 public:
  platform::Ref<platform::ui::Text> fpsCounter;
  int sampleFrames = 30;
  int greenFrames = 60;
  int yellowFrames = 40;
  std::vector<float> frameTimes;
  float fps = 0;
  bool shown = false;  // from the setting on the first frame; F3 flips it

  static inline const platform::Color kGreen{0, 1, 0, 1};
  static inline const platform::Color kYellow{1, 0.92f, 0.016f, 1};
  static inline const platform::Color kRed{1, 0, 0, 1};
  static constexpr const char* kToggleKey = "f3";

  // The colour of a measured rate.
  platform::Color ColourFor(float rate) const;
  void Show(bool on);

  void Start() override;
  void Update() override;
};
