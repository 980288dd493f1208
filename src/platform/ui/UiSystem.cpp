#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/EngineContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Gui.h"
#include "platform/ui/ScreenElements.h"
#include "platform/ui/Touchable.h"
#include "platform/ui/UiQuery.h"

namespace platform::ui {

// A button's pressed look follows the touches delivered here.
struct PointerEvents {
  static void Set(Button* b, bool on) { b->pressed_ = on; }
};

namespace {

struct Press {
  Ref<GameObject> target;
  bool inside = true;
};

struct SystemState {
  std::vector<Hit> hits;       // topmost first
  uint64_t hitsLoad = 0;       // the scene load the hits belong to
  std::map<int, Press> presses;  // by touch id
  std::vector<int> seenTouches;  // this frame's touch ids, kept between frames
  std::function<bool(Vector3, Vector2*)> project;
};
SystemState& U() { return EngineContext::Get().state<SystemState>(); }

const bool kReset = [] {
  EngineContext::AddReset("ui", [] {
    UiSystem::Reset();
    GuiPass::Reset();
  });
  return true;
}();

Color Mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool Live(const Component* c) { return c && c->isActiveAndEnabled(); }

// The enabled components of a type, in a list kept for that type: valid
// until the next call for the same type (the pass walks each once).
template <class T>
const std::vector<T*>& Enabled() {
  static std::vector<T*> out;
  Runtime::Get().scene().FindObjectsOfType(out);
  std::erase_if(out, [](T* c) { return !c->enabled(); });
  return out;
}

// A stable sort by key without std::stable_sort's scratch buffer: the pass's
// lists are short and a frame allocates nothing.
template <class T, class Less>
void InsertionSort(std::vector<T>& v, Less less) {
  for (size_t i = 1; i < v.size(); ++i)
    for (size_t j = i; j > 0 && less(v[j], v[j - 1]); --j) std::swap(v[j], v[j - 1]);
}

void Quad(DrawList& dl, Rect r, const std::string& texture, Color color, const char* source) {
  if (!Recording()) return;
  DrawCommand& d = dl.commands.add();
  d.kind = DrawKind::Texture;
  d.rect = r;
  d.texture = texture;
  d.color = color;
  d.source = source;
}

void TextCmd(DrawList& dl, Rect r, const std::string& text, int size, Color color, TextAnchor align, bool wrap, bool bold,
             const char* source) {
  if (text.empty() || !Recording()) return;
  DrawCommand& d = dl.commands.add();
  d.kind = DrawKind::Text;
  d.rect = r;
  d.text = text;
  d.fontSize = std::max(1, size);
  d.color = color;
  d.alignment = align;
  d.wrap = wrap;
  d.bold = bold;
  d.source = source;
}

int Scaled(int designSize) { return static_cast<int>(std::lround(designSize * ScaleFactor())); }

// Screen elements, back to front by their z, scene order among equals.
void DrawScreenElements(DrawList& dl, std::vector<Hit>& hits) {
  struct Item {
    float z;
    size_t order;
    Component* c;
  };
  static std::vector<Item> items;
  items.clear();
  const bool drawing = Recording();  // else only what a touch may land on counts
  for (auto* c : Enabled<ScreenImage>())
    if (drawing || Live(c->gameObject()->GetComponent<Touchable>()))  // the sort is stable: leaving out keeps the order
      items.push_back({c->transform()->position().z, items.size(), c});
  if (drawing)
    for (auto* c : Enabled<ScreenText>()) items.push_back({c->transform()->position().z, items.size(), c});
  for (auto* c : Enabled<Touchable>())
    if (!c->gameObject()->GetComponent<ScreenImage>() && !c->gameObject()->GetComponent<RectTransform>())
      items.push_back({c->transform()->position().z, items.size(), c});
  InsertionSort(items, [](const Item& a, const Item& b) { return a.z < b.z; });
  for (const Item& it : items) {
    GameObject* go = it.c->gameObject();
    auto* touch = go->GetComponent<Touchable>();
    bool handles = Live(touch);
    if (auto* img = As<ScreenImage>(it.c)) {
      if (!drawing && !handles) continue;
      Rect r = img->screenRect();
      Quad(dl, r, img->texture.id, img->color, "screen");
      if (handles) hits.push_back({r, go, true, go});
    } else if (auto* txt = As<ScreenText>(it.c)) {
      Vector2 p = txt->screenPoint();
      // A rect of no size at the anchor point: the anchor says which way the text grows.
      TextCmd(dl, {p.x, p.y, 0, 0}, txt->text, Scaled(txt->fontSize), txt->color, txt->anchor, false, txt->bold,
              "screen");
    } else if (handles) {
      hits.push_back({touch->screenRect(), go, true, go});
    }
  }
}

// The component that answers touches on this canvas element: a Button or
// Touchable on it or on an ancestor inside the same canvas.
GameObject* Handler(GameObject* go) {
  for (Transform* t = go->transform(); t; t = t->parent()) {
    GameObject* o = t->gameObject();
    if (Live(o->GetComponent<Button>()) || Live(o->GetComponent<Touchable>())) return o;
    if (o->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

// The pictures and texts of a canvas object, in component order.
void DrawParts(DrawList& dl, std::vector<Hit>& hits, GameObject* go, Button* button, Rect r) {
  const bool drawing = Recording();  // else a text has nothing to give
  for (auto& c : go->components()) {
    if (!c->enabled()) continue;
    if (auto* img = As<Image>(c.get())) {
      Color col = img->color;
      if (Live(button)) {
        if (!button->interactable) col = Mul(col, button->disabledColor);
        else if (button->pressed()) col = Mul(col, button->pressedColor);
      }
      Quad(dl, r, img->texture.id, col, "canvas");
      if (img->raycastTarget) {
        GameObject* handler = Handler(go);
        GameObject* target = handler ? handler : go;
        hits.push_back({r, target, handler != nullptr, target});
      }
    } else if (auto* txt = As<Text>(c.get()); txt && drawing) {
      TextCmd(dl, r, txt->text, Scaled(txt->fontSize), txt->color, txt->alignment, txt->wrap, txt->bold, "canvas");
    }
  }
}

// What the canvas walk needs of an object's components, in one pass over
// them: the first of each class, as GetComponent finds it. Components are
// marked destroyed only as they are taken off, or with their object, and the
// walk reaches no destroyed object: every one it sees counts.
struct Parts {
  RectTransform* rt = nullptr;
  const Canvas* canvas = nullptr;
  Button* button = nullptr;
  bool draws = false;  // an enabled Image, or an enabled Text while drawing
};

Parts PartsOf(const GameObject* go, bool drawing) {
  Parts p;
  for (auto& owned : go->components()) {
    Component* c = owned.get();
    const std::type_info& type = typeid(*c);
    if (&type == &typeid(RectTransform)) {
      if (!p.rt) p.rt = static_cast<RectTransform*>(c);
    } else if (&type == &typeid(Canvas)) {
      if (!p.canvas) p.canvas = static_cast<Canvas*>(c);
    } else if (&type == &typeid(Button)) {
      if (!p.button) p.button = static_cast<Button*>(c);
    } else if (&type == &typeid(Image) || (drawing && &type == &typeid(Text))) {
      p.draws |= c->enabled();
    }
  }
  return p;
}

// `parent`: the rect, in canvas units, of the nearest ancestor with a canvas
// or a rect transform, as RectTransform::rect() would find it. The object is
// active: the caller looks before it calls.
void DrawCanvasObject(DrawList& dl, std::vector<Hit>& hits, GameObject* go, Rect parent) {
  const Parts parts = PartsOf(go, Recording());
  const RectTransform* rt = parts.rt;
  const Canvas* canvas = parts.canvas;
  Rect units = parent;  // what the children are placed in
  if (canvas) units = canvas->rect();
  else if (rt) units = rt->rectIn(parent);
  if (parts.draws) {
    Rect r = rt ? CanvasToScreen(units) : Rect{};
    if (canvas) r = {0, 0, static_cast<float>(Input::screenWidth()), static_cast<float>(Input::screenHeight())};
    DrawParts(dl, hits, go, parts.button, r);
  }
  // Nothing the walk calls changes the tree (it only reads and records), so
  // the children are walked where they are, switched-off ones passed over.
  const std::vector<Transform*>& children = go->transform()->children();
  for (size_t i = 0; i < children.size(); ++i)
    if (GameObject* child = children[i]->gameObject(); child->activeInHierarchy())
      DrawCanvasObject(dl, hits, child, units);
}

void DrawCanvases(DrawList& dl, std::vector<Hit>& hits) {
  static std::vector<Canvas*> roots;
  roots.clear();
  for (Canvas* c : Enabled<Canvas>()) {
    Transform* up = c->transform()->parent();
    if (!up || !CanvasOf(up->gameObject())) roots.push_back(c);
  }
  InsertionSort(roots, [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : roots)
    if (c->gameObject()->activeInHierarchy()) DrawCanvasObject(dl, hits, c->gameObject(), c->rect());
}

const Hit* TopmostAt(Vector2 p) {
  for (const Hit& h : U().hits)
    if (h.screen.Contains(p)) return &h;
  return nullptr;
}

const Hit* HitOf(const GameObject* go) {
  for (const Hit& h : U().hits)
    if (h.object == go) return &h;
  return nullptr;
}

enum class Call { Down, Up, UpAsButton, Exit };

// Calls one handler on every live component of the object; any of them may
// switch objects off or destroy them, so each is checked before its call.
void Send(GameObject* go, Call call) {
  std::vector<Ref<Component>> targets;
  for (auto& c : go->components()) targets.emplace_back(c.get());
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    switch (call) {
      case Call::Down: c->OnMouseDown(); break;
      case Call::Up: c->OnMouseUp(); break;
      case Call::UpAsButton: c->OnMouseUpAsButton(); break;
      case Call::Exit: c->OnPointerExit(); break;
    }
  }
}

void SetPressed(GameObject* go, bool on) {
  if (auto* b = go ? go->GetComponent<Button>() : nullptr) PointerEvents::Set(b, on);
}

void DeliverTouches() {
  SystemState& s = U();
  float h = static_cast<float>(Input::screenHeight());
  std::vector<int>& seen = s.seenTouches;
  seen.clear();
  for (const Touch& t : Input::touches()) {
    seen.push_back(t.fingerId);
    Vector2 p{t.position.x, h - t.position.y};
    if (t.phase == TouchPhase::Began) {
      const Hit* hit = TopmostAt(p);
      if (!hit || !hit->handles) continue;
      auto* b = hit->object->GetComponent<Button>();
      if (Live(b) && !b->interactable) continue;
      Ref<GameObject> target(hit->object);
      s.presses[t.fingerId] = {target, true};
      SetPressed(hit->object, true);
      Send(hit->object, Call::Down);
      continue;
    }
    auto it = s.presses.find(t.fingerId);
    if (it == s.presses.end()) continue;
    GameObject* go = it->second.target.get();
    if (!go) {
      s.presses.erase(it);
      continue;
    }
    const Hit* own = HitOf(go);
    bool inside = own && own->screen.Contains(p);
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
      s.presses.erase(it);
      SetPressed(go, false);
      Ref<GameObject> keep(go);
      Send(go, Call::Up);
      const Hit* top = TopmostAt(p);
      if (t.phase == TouchPhase::Ended && keep && top && top->object == go) {
        Send(go, Call::UpAsButton);
        if (auto* b = keep ? go->GetComponent<Button>() : nullptr; Live(b) && b->interactable) b->Click();
      }
      continue;
    }
    if (it->second.inside && !inside) {
      it->second.inside = false;
      SetPressed(go, false);
      Send(go, Call::Exit);
    } else if (!it->second.inside && inside) {
      it->second.inside = true;
      SetPressed(go, true);
    }
  }
  // Touches that vanished without an end (a reset) let go of what they held.
  for (auto it = s.presses.begin(); it != s.presses.end();) {
    if (std::find(seen.begin(), seen.end(), it->first) != seen.end()) {
      ++it;
      continue;
    }
    SetPressed(it->second.target.get(), false);
    it = s.presses.erase(it);
  }
}

bool BlocksJoystick(Vector2 p) {
  for (const Hit& h : U().hits)
    if (h.screen.Contains(p)) return true;
  for (const Rect& r : GuiPass::ButtonAreas())
    if (r.Contains(p)) return true;
  return false;
}

}  // namespace

namespace UiSystem {

void BeginGUI() {
  DrawList& dl = MutableDrawList();
  dl.clear();
  dl.width = Input::screenWidth();
  dl.height = Input::screenHeight();
  static std::vector<Hit> hits;  // swapped with the kept ones: both keep their room
  hits.clear();
  DrawScreenElements(dl, hits);
  DrawCanvases(dl, hits);
  std::reverse(hits.begin(), hits.end());
  std::swap(U().hits, hits);
  U().hitsLoad = Runtime::Get().sceneLoads;
  DeliverTouches();
  GuiPass::Begin();
}

void EndGUI() {
  GuiPass::End();
  if (Recording()) Joystick::Draw(MutableDrawList());
  Present();
}

const std::vector<Hit>& Hits() {
  // Hits laid out before a scene load point at objects that are gone.
  static const std::vector<Hit> none;
  return U().hitsLoad == Runtime::Get().sceneLoads ? U().hits : none;
}

void SetWorldToScreen(std::function<bool(Vector3, Vector2*)> project) { U().project = std::move(project); }
bool WorldToScreen(Vector3 world, Vector2* pixel) { return U().project && U().project(world, pixel); }

void Reset() {
  auto project = std::move(U().project);
  U() = SystemState{};
  U().project = std::move(project);
  MutableDrawList().clear();
}

void Install() {
  static const bool once = [] {
    DumpSections::Add("gui", [] { return GuiPass::RecordsJson(); });
    DumpSections::Add("ui", [] {
      nlohmann::json out = nlohmann::json::array();
      for (const UiElement& e : VisibleElements()) {
        nlohmann::json j = {{"name", e.name}, {"kind", e.kind}, {"rect", {e.rect.x, e.rect.y, e.rect.width, e.rect.height}},
                            {"text", e.text}};
        if (!e.action.empty()) j["action"] = e.action;
        out.push_back(std::move(j));
      }
      return out;
    });
    DumpSections::Add("joystick", [] {
      return nlohmann::json{{"horizontal", Input::JoystickAxis("Horizontal")},
                            {"vertical", Input::JoystickAxis("Vertical")},
                            {"held", Joystick::held()},
                            {"shown", Joystick::Active() != nullptr}};
    });
    return true;
  }();
  (void)once;
  FrameHooks& hooks = Runtime::Get().hooks;
  hooks.beginGUI = BeginGUI;
  hooks.endGUI = EndGUI;
  hooks.beforeEachGUI = GuiPass::BeforeEachCall;
  Joystick::SetBlocker(BlocksJoystick);
}

}  // namespace UiSystem
}  // namespace platform::ui
