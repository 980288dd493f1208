#pragma once
#include <functional>
// What the game reads of the player's hands this frame: touches, keys, the
// standard axes and the virtual joystick's axes. The platform layer (SDL
// events, the headless input script, the autoplay bot) feeds it.
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vector2 position{0};  // pixels, origin bottom left
  Vector2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

namespace Input {
// Reading (game code).
const std::vector<Touch>& touches();
int touchCount();
const Touch& GetTouch(int index);
bool GetKey(std::string_view name);
bool GetKeyDown(std::string_view name);
bool GetKeyUp(std::string_view name);
float GetAxis(std::string_view name);     // "Horizontal", "Vertical": smoothed, -1..1
float GetAxisRaw(std::string_view name);  // the target, unsmoothed
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);
bool GetMouseButtonUp(int button);
Vector2 mousePosition();  // pixels, origin bottom left
bool backKeyDown();       // Escape or the phone's back button, this frame

// The virtual joystick's own axes ("Horizontal", "Vertical"), apart from the standard axes.
float JoystickAxis(std::string_view name);

// Screen size in pixels, readable every frame.
int screenWidth();
int screenHeight();

bool IsKnownKey(std::string_view name);

// Something over the whole screen takes the touches that begin while this is
// on: they leave touches() (so the mouse, the GUI, the canvases and the
// joystick never see them) for capturedTouches(), until they end, even if
// capture stops first. Switching it on takes a touch that began this frame too.
void CaptureTouches(bool on);
bool capturingTouches();
const std::vector<Touch>& capturedTouches();
}  // namespace Input

// Feeding (platform code). Events arrive between frames; BeginFrame turns
// them into this frame's phases.
namespace InputFeed {
void TouchDown(int id, float x, float y);
void TouchMove(int id, float x, float y);
void TouchUp(int id, float x, float y);
void TouchCancel(int id);
void KeyDown(const std::string& name);
void KeyUp(const std::string& name);
void SetAxisTargets(float horizontal, float vertical);  // overrides keys while non-zero
void SetJoystick(float horizontal, float vertical);     // held until the next value
void SetScreenSize(int width, int height);
void BeginFrame(float unscaledDt);
void Reset();

// Each event as it was fed, before any checks: `--record` writes them back
// as an input file. Reset() removes the listener.
struct FedEvent {
  enum class Kind { TouchDown, TouchMove, TouchUp, TouchCancel, KeyDown, KeyUp, Axes, Joystick } kind;
  int id = 0;
  float x = 0, y = 0;
  std::string key;
};
void SetListener(std::function<void(const FedEvent&)> listener);
}  // namespace InputFeed

}  // namespace platform
