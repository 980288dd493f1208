/*
 * Answers questions about the UI from two sources. The element list is read from the scene as it
 * stands, loose touchables first and then each outermost canvas walked down its tree. Tap points
 * come from the hits of the last UI pass, matched by the same action string the list reports. Both
 * give touch pixels, so rects laid out from the top left are flipped on the way out.
 */
#include "platform/ui/UiQuery.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenElements.h"
#include "platform/ui/Touchable.h"
#include "platform/ui/UiSystem.h"

namespace platform::ui {
namespace {
bool Live(const Component* c) { return c && c->isActiveAndEnabled(); }

// Pixels from the top left to touch pixels from the bottom left.
Rect ToTouch(Rect r) { return {r.x, static_cast<float>(Input::screenHeight()) - r.y - r.height, r.width, r.height}; }

// A button's label: the first text on it or below it.
std::string LabelOf(GameObject* go) {
  // Its own text wins, then the children are searched depth first.
  if (auto* t = go->GetComponent<Text>(); t && t->enabled() && !t->text.empty()) return t->text;
  for (Transform* child : go->transform()->children())
    if (child->gameObject()->activeSelf())
      if (std::string s = LabelOf(child->gameObject()); !s.empty()) return s;
  return "";
}

// Parents come before their children. An inactive object hides its whole subtree, while one that
// merely shows nothing is left out and its children are still walked.
void Walk(GameObject* go, std::vector<UiElement>& out) {
  if (!go->activeInHierarchy()) return;
  auto* rt = go->GetComponent<RectTransform>();
  auto* img = go->GetComponent<Image>();
  auto* txt = go->GetComponent<Text>();
  auto* button = go->GetComponent<Button>();
  bool shown = (img && img->enabled()) || (txt && txt->enabled() && !txt->text.empty());
  if (rt && (shown || Live(button))) {
    UiElement e{go->name, "image", ToTouch(rt->screenRect()), "", ""};
    if (Live(button)) {
      e.kind = "button";
      e.text = LabelOf(go);
      e.action = ActionOf(go);
    } else if (Live(go->GetComponent<Touchable>())) {
      e.kind = "touchable";
    } else if (!(img && img->enabled())) {
      e.kind = "text";
    }
    if (e.text.empty() && txt && txt->enabled()) e.text = txt->text;
    out.push_back(std::move(e));
  }
  std::vector<Transform*> children = go->transform()->children();
  for (Transform* child : children) Walk(child->gameObject(), out);
}
}  // namespace

// Only the first call counts: method "Open" with argument "shop" gives "Open:shop".
std::string ActionOf(const GameObject* go) {
  auto* b = go ? go->GetComponent<Button>() : nullptr;
  if (!b || b->onClick.empty()) return "";
  const ButtonCall& call = b->onClick.front();
  return call.hasArgument ? call.method + ":" + call.argument : call.method;
}

std::vector<UiElement> VisibleElements() {
  std::vector<UiElement> out;
  Scene& scene = Runtime::Get().scene();
  for (Touchable* t : scene.FindObjectsOfType<Touchable>())
    if (Live(t) && !t->gameObject()->GetComponent<RectTransform>())
      out.push_back({t->gameObject()->name, "touchable", ToTouch(t->screenRect()), "", ""});
  std::vector<Canvas*> roots;
  for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
    Transform* up = c->transform()->parent();
    // A nested canvas is reached from the outer one's walk; as a root too it would be listed
    // twice.
    if (c->enabled() && (!up || !CanvasOf(up->gameObject()))) roots.push_back(c);
  }
  std::stable_sort(roots.begin(), roots.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : roots) Walk(c->gameObject(), out);
  return out;
}

std::optional<Vector2> TapPoint(const std::string& action) {
  // Hits are from the last pass: what went since then is skipped, not followed.
  for (const Hit& h : UiSystem::Hits()) {
    // `live` is tested before `object` is followed, as the raw pointer may outlast its object.
    if (!h.handles || !h.live || !h.object->activeInHierarchy()) continue;
    std::string own = ActionOf(h.object);
    // The object name counts only when there is no action.
    if (own == action || (own.empty() && h.object->name == action)) {
      Rect r = ToTouch(h.screen);
      Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
      // Only what a finger there would actually press: nothing drawn over it.
      for (const Hit& top : UiSystem::Hits()) {
        // Flipped back to the hits' origin: on a 600 high screen a hit at y 100, height 40, has
        // its centre at touch y 480, which is 120 here.
        if (!top.live || !top.screen.Contains({centre.x, static_cast<float>(Input::screenHeight()) - centre.y}))
          continue;
        // The first live hit under the point decides; if it belongs to another object, the search
        // goes on to the next match.
        if (top.object == h.object) return centre;
        break;
      }
    }
  }
  return std::nullopt;
}

}  // namespace platform::ui
