#pragma once
// What the player can see and touch on screen, asked for by name: the dump's
// "ui" section and the input file's "tap" events read it. Built on demand
// from the last UI pass, so it costs nothing per frame.
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {
class GameObject;

namespace ui {

struct UiElement {
  std::string name;
  std::string kind;    // "button", "touchable", "image" or "text"
  Rect rect;           // touch pixels, origin bottom left
  std::string text;    // its own text, or a button's label
  std::string action;  // a button's first call: "method", or "method:argument"
};

// "method", or "method:argument" when the call passes one.
std::string ActionOf(const GameObject* go);
// Every visible canvas element and touchable sprite, in drawing order.
std::vector<UiElement> VisibleElements();
// Where a finger would tap the topmost touchable thing whose action (or, for
// a sprite without one, object name) is `action`: its centre in touch pixels.
std::optional<Vector2> TapPoint(const std::string& action);

}  // namespace ui
}  // namespace platform
