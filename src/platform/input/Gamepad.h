#pragma once
// A gamepad plays through the same touch buttons a finger does: each of its
// match buttons presses a synthetic touch at the centre of the rectangle that
// game code registered for it, so game code needs no gamepad case. Start and
// Back press the back key; the left stick drives the virtual joystick.
//
// Button map (SDL game controller names):
//   A -> Shoot, X -> Pass, B -> Tackle, right shoulder or right trigger -> Sprint,
//   Start or Back -> the back key ("escape"), left stick -> joystick axes.
#include <functional>

#include "platform/math/Math.h"

namespace platform {

class Component;

enum class PadButton { Sprint, Pass, Shoot, Tackle };
inline constexpr int kPadButtonCount = 4;
// Synthetic touches use ids from here on, clear of the mouse (0) and fingers (1..1000).
inline constexpr int kPadTouchIdBase = 2000;

namespace GamepadButtons {
// The rectangle (GUI space: pixels, origin top left) a pad button presses.
using RectProvider = std::function<Rect()>;
// With an owner, the mapping holds only while the owner exists and is active
// and enabled; the newest live mapping of a button wins.
void Map(PadButton button, RectProvider provider, const Component* owner = nullptr);
void Unmap(const Component* owner);
void Clear();
}  // namespace GamepadButtons

// Feeding (the SDL controller poller, tests). Values are held until changed.
namespace GamepadFeed {
void SetButton(PadButton button, bool down);
void SetBack(bool down);
void SetStick(float x, float y);  // left stick, -1..1, y up; a small dead zone is applied
void Reset();
// Turns the pad's changes into touches, keys and joystick values (BeginFrame does this).
void Apply();
}  // namespace GamepadFeed

// Polled at the start of every input frame when set (the SDL backend).
void SetGamepadPoller(std::function<void()> poll);

}  // namespace platform
