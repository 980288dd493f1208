#include "menus/ButtonController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Graphics.h"

using namespace platform;

REGISTER_COMPONENT(ButtonController) {
  r.field("hoverTexture", &ButtonController::hoverTexture)
      .field("normalTexture", &ButtonController::normalTexture)
      .field("initialColor", &ButtonController::initialColor);
}

namespace {
ui::Image* ImageOf(Component* c) { return c->gameObject()->GetComponent<ui::Image>(); }
}  // namespace

// The button rests in its scene colour: a half-dark, half-clear sprite
// before its first press would read as a disabled button.
void ButtonController::Start() {
  if (ui::Image* img = ImageOf(this)) {
    normalTexture = img->texture;
    initialColor = img->color;
  }
}

void ButtonController::OnMouseDown() {
  if (ui::Image* img = ImageOf(this)) img->color = kPressed;
}

void ButtonController::OnMouseUp() {
  if (ui::Image* img = ImageOf(this)) img->color = initialColor;
}

void ButtonController::OnPointerExit() {
  if (hoverTexture.empty()) return;
  if (ui::Image* img = ImageOf(this)) img->texture = normalTexture;
}
