#include "util/pingggg.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenElements.h"

using namespace platform;

namespace {
// The triangle wave that rises from 0 to `length` and falls back, period 2 x length.
float PingPong(float t, float length) { return length - std::fabs(Repeat(t, length * 2) - length); }
}  // namespace

REGISTER_COMPONENT(pingggg) {}

// Red is asked for at 50, far past full: it shows as full red.
Color pingggg::ColourFor(float frameTime) { return {1, PingPong(frameTime, 0.5f), PingPong(frameTime, 0.25f), 1}; }

void pingggg::Update() {
  const Color c = ColourFor(Time::deltaTime());
  if (auto* image = GetComponent<ui::Image>()) image->color = c;
  if (auto* image = GetComponent<ScreenImage>()) image->color = c;
}
