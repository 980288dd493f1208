#pragma once
// The retained UI's layout: a Canvas on a root object, sized to the screen in
// canvas units (640 high, as wide as the screen's shape makes it) and drawn
// at height / 640 pixels per unit; RectTransforms below it place each element
// by anchors, pivot, position and size. Canvas units have y up.
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform::ui {

inline constexpr float kDesignHeight = 640;

// Pixels per design unit on the current screen.
float ScaleFactor();

class Canvas final : public Component {
 public:
  int sortingOrder = 0;  // canvases with a higher order draw in front
  Rect rect() const;     // the whole screen, canvas units, origin bottom left
};

class RectTransform final : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};  // fractions of the parent's rect, from its bottom left
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};      // fraction of this rect that sits at the anchored position
  Vector2 anchoredPosition{0};    // canvas units from the anchors' reference point to the pivot
  Vector2 sizeDelta{100, 100};    // size beyond the anchors' span (the size itself when they meet)

  // Canvas units, origin bottom left of the canvas.
  Rect rect() const;
  // Pixels, origin top left; an element under no canvas has an empty rect.
  Rect screenRect() const;
  // rect() once the parent's rect (canvas units) is known: a walk down the
  // tree passes it on instead of looking each one up again.
  Rect rectIn(Rect parent) const;
  const Canvas* canvas() const;
};

// Canvas units (origin bottom left) to pixels (origin top left).
Rect CanvasToScreen(Rect units);

// The canvas an object draws in: the nearest one among it and its ancestors.
const Canvas* CanvasOf(const GameObject* go);

}  // namespace platform::ui
