#pragma once
// A scene object that can be pressed like a button: a touch that begins on
// its area calls OnMouseDown on the object's components, its release calls
// OnMouseUp and, over the area, OnMouseUpAsButton; leaving the area while
// held calls OnPointerExit. The area is the object's ScreenImage or canvas
// rect when it has one, else `area` in viewport units (space Screen), else a
// `size` rectangle around its position in the world (space World, seen
// through the camera the renderer reports).
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

namespace platform {

enum class TouchSpace { Screen, World };
template <>
struct EnumNames<TouchSpace> {
  static inline const std::vector<const char*> names = {"Screen", "World"};
};

class Touchable final : public Component {
 public:
  TouchSpace space = TouchSpace::Screen;
  Rect area{0, 0, 0, 0};  // viewport units from the object's position (x, y; y up) and size
  Vector2 size{1, 1};     // world units, for space World

  // Pixels, origin top left; empty when it cannot be placed.
  Rect screenRect() const;
};

}  // namespace platform
