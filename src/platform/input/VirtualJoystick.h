#pragma once
// The on-screen stick. While an enabled VirtualJoystick is in the scene, a
// touch that begins in the lower-left quarter of the screen (and not on a UI
// control) grabs the stick and drags its knob; releasing it recentres the
// stick. Its axes are Input::JoystickAxis("Horizontal"/"Vertical"), which the
// gamepad's left stick and the input script's "joystick" events also set; each
// source writes only when it changes, so an idle stick never overrides them.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Math.h"

namespace platform {
namespace ui {
struct DrawList;
}

class VirtualJoystick : public Component {
 public:
  // Design units (a 640-high screen), scaled by screen height / 640.
  Vector2 center{150, 150};  // from the bottom-left corner
  float radius = 80;         // how far the knob travels for a full axis
  float knobRadius = 36;
  TextureRef baseTexture;    // empty: a built-in ring and disc
  TextureRef knobTexture;
  Color color{1, 1, 1, 0.6f};

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

namespace Joystick {
struct Place {
  Vector2 center{0};  // pixels, origin bottom left
  float radius = 0, knobRadius = 0;
};
// The live stick (the last enabled component), or null.
const VirtualJoystick* Active();
Place CurrentPlace();
bool held();            // a touch holds the stick
int holdingTouch();     // its id, -1 when none
// A touch that begins where this says (GUI point: pixels, top-left origin) is not the stick's.
void SetBlocker(std::function<bool(Vector2 guiPoint)> blocked);
// The input frame's step after the touches' phases are known.
void Update();
void SetPadStick(float x, float y);  // from the gamepad, after its dead zone
void Draw(ui::DrawList& list);       // base and knob, on top of everything
void Reset();
}  // namespace Joystick

}  // namespace platform
