#include "platform/ui/Touchable.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScreenElements.h"
#include "platform/ui/UiSystem.h"

namespace platform {

Rect Touchable::screenRect() const {
  GameObject* go = gameObject();
  if (auto* img = go->GetComponent<ScreenImage>()) return img->screenRect();
  if (auto* rt = go->GetComponent<ui::RectTransform>(); rt && rt->canvas()) return rt->screenRect();
  float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
  Vector3 p = transform()->position();
  if (space == TouchSpace::Screen) {
    float left = (p.x + area.x) * w, bottom = (p.y + area.y) * h;
    return {left, h - bottom - area.height * h, area.width * w, area.height * h};
  }
  // World: the screen bounds of the size rectangle in the world's x-y plane,
  // which is what a menu sprite facing the camera along z covers.
  Vector2 lo(1e30f), hi(-1e30f);
  for (float dx : {-0.5f, 0.5f})
    for (float dy : {-0.5f, 0.5f}) {
      Vector2 px;
      if (!ui::UiSystem::WorldToScreen(p + Vector3(dx * size.x, dy * size.y, 0), &px)) return {};
      lo = glm::min(lo, px);
      hi = glm::max(hi, px);
    }
  return {lo.x, h - hi.y, hi.x - lo.x, hi.y - lo.y};
}

REGISTER_COMPONENT(Touchable) {
  r.field("space", &Touchable::space).field("area", &Touchable::area).field("size", &Touchable::size);
}

}  // namespace platform
