#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

// A flicker: the object's image turns red with green and blue that follow
// the frame time, ping-ponged over 0.5 and 0.25.
class pingggg final : public platform::Component {
 public:
  // The colour for a frame of `frameTime` seconds.
  static platform::Color ColourFor(float frameTime);
  void Update() override;
};
