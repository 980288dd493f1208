/*
 * Works out where canvas elements lie, first in canvas units and then in screen pixels. An
 * element's rect depends on its parent's, so a lookup climbs the transforms until a Canvas ends
 * the recursion, then applies anchors, pivot and offsets on the way back. No result is kept
 * between calls, so a changed screen size shows at the next one. The two constants at the end
 * register both components by name during static initialisation.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"

namespace platform::ui {

float ScaleFactor() { return Input::screenHeight() / kDesignHeight; }

Rect Canvas::rect() const {
  float s = ScaleFactor();
  // A 1280 x 720 screen gives s = 1.125 and a width of about 1138 units; a screen of no height
  // gives width 0 instead of a division by zero.
  return {0, 0, s > 0 ? Input::screenWidth() / s : 0, kDesignHeight};
}

const Canvas* CanvasOf(const GameObject* go) {
  for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
    if (const Canvas* c = t->gameObject()->GetComponent<Canvas>()) return c;
  return nullptr;
}

const Canvas* RectTransform::canvas() const { return CanvasOf(gameObject()); }

Rect RectTransform::rect() const {
  const GameObject* go = gameObject();
  if (const Canvas* own = go->GetComponent<Canvas>()) return own->rect();
  // The parent's rect: the nearest placed ancestor, else the canvas.
  Rect parent;
  bool found = false;
  // Ancestors with neither component are passed over, so a plain grouping object does not shift
  // its children.
  for (const Transform* t = go->transform()->parent(); t && !found; t = t->parent()) {
    const GameObject* p = t->gameObject();
    if (const Canvas* c = p->GetComponent<Canvas>()) {
      parent = c->rect();
      found = true;
    } else if (const RectTransform* rt = p->GetComponent<RectTransform>()) {
      parent = rt->rect();
      found = true;
    }
  }
  if (!found) return {};
  return rectIn(parent);
}

Rect RectTransform::rectIn(Rect parent) const {
  float ax0 = parent.x + anchorMin.x * parent.width, ax1 = parent.x + anchorMax.x * parent.width;
  float ay0 = parent.y + anchorMin.y * parent.height, ay1 = parent.y + anchorMax.y * parent.height;
  Vector2 size{ax1 - ax0 + sizeDelta.x, ay1 - ay0 + sizeDelta.y};
  // Parent x 0, width 200, anchors 0 and 1, pivot 0.5, sizeDelta.x -20: size 180, pivot at 100,
  // left edge 10.
  Vector2 at{ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x, ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y};
  return {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::screenRect() const {
  if (!canvas()) return {};
  return CanvasToScreen(rect());
}

Rect CanvasToScreen(Rect r) {
  float s = ScaleFactor();
  // The top edge, y + height, becomes the pixel y because the axis flips.
  return {r.x * s, Input::screenHeight() - (r.y + r.height) * s, r.width * s, r.height * s};
}

}  // namespace platform::ui

namespace platform::ui {
namespace {
const bool kCanvas = [] {
  RegisterComponent<Canvas>("Canvas").field("sortingOrder", &Canvas::sortingOrder);
  return true;
}();
const bool kRectTransform = [] {
  RegisterComponent<RectTransform>("RectTransform")
      .field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("pivot", &RectTransform::pivot)
      .field("anchoredPosition", &RectTransform::anchoredPosition)
      .field("sizeDelta", &RectTransform::sizeDelta);
  return true;
}();
}  // namespace
}  // namespace platform::ui
