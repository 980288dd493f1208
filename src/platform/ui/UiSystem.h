#pragma once
// The screen-space UI's frame: lay out and draw the screen elements and the
// canvases, deliver their touches, run the GUI pass around OnGUI, draw the
// joystick on top and hand the finished draw list to the renderer.
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {
class GameObject;
class Component;

namespace ui {

// One thing the UI drew this frame that a touch may land on.
struct Hit {
  Rect screen;          // pixels, origin top left
  GameObject* object;   // receives the pointer calls
  bool handles = false;  // a Button or Touchable: pressed and clicked; else it only blocks
  Ref<GameObject> live;  // `object` while it lasts: a button may destroy its own overlay before the next pass
};

namespace UiSystem {
// Sets the frame hooks (beginGUI, endGUI, beforeEachGUI), the joystick's
// blocker and the dump's "gui" section. The app module calls it; tests too.
void Install();
void BeginGUI();
void EndGUI();
// Topmost first, as laid out by the last BeginGUI (none after a scene load until the next).
const std::vector<Hit>& Hits();
// The renderer's camera: world point to pixels (origin bottom left); false
// when it is behind the camera. Without it, world-space touchables are not hit.
void SetWorldToScreen(std::function<bool(Vector3 world, Vector2* pixel)> project);
bool WorldToScreen(Vector3 world, Vector2* pixel);
void Reset();  // pointer state and hits (tests)
}  // namespace UiSystem

}  // namespace ui
}  // namespace platform
