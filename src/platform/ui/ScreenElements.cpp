/*
 * Turns an object's viewport position plus an inset in design units into top-left-origin pixels
 * for texts and pictures, and registers both components' fields.
 */
#include "platform/ui/ScreenElements.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFields.h"

namespace platform {

Vector2 ScreenText::screenPoint() const {
  Vector3 p = transform()->position();
  float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
  float s = ui::ScaleFactor();
  // The sum is measured up from the bottom, so it is subtracted from h: with h 1280, s 2, p.y 0.25
  // and offset 20, y is 1280 - (320 + 40) = 920.
  return {p.x * w + pixelOffset.x * s, h - (p.y * h + pixelOffset.y * s)};
}

Rect ScreenImage::screenRect() const {
  Vector3 p = transform()->position();
  float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
  float s = ui::ScaleFactor();
  float left = p.x * w + pixelInset.x * s, bottom = p.y * h + pixelInset.y * s;
  float height = pixelInset.height * s;
  // A rectangle starts at its top edge, hence the extra height subtracted.
  return {left, h - bottom - height, pixelInset.width * s, height};
}

// The anchor's value names come from UiFields.h.
REGISTER_COMPONENT(ScreenText) {
  r.field("text", &ScreenText::text)
      .field("fontSize", &ScreenText::fontSize)
      .field("color", &ScreenText::color)
      .field("anchor", &ScreenText::anchor)
      .field("pixelOffset", &ScreenText::pixelOffset)
      .field("bold", &ScreenText::bold);
}
REGISTER_COMPONENT(ScreenImage) {
  r.field("texture", &ScreenImage::texture).field("color", &ScreenImage::color).field("pixelInset", &ScreenImage::pixelInset);
}

}  // namespace platform
