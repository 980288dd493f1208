/*
 * Lets a finger drive the on-screen stick and draws it. Enabled components register in a shared
 * list, and the newest live one supplies the geometry. Update claims a touch, follows it by id and
 * writes axes through InputFeed::SetJoystick; SetPadStick writes the same axes while no finger
 * holds the stick. Draw reads those axes back, so the knob shows whichever source wrote last.
 */
#include "platform/input/VirtualJoystick.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/core/EngineContext.h"
#include "platform/core/Registry.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/ui/BuiltinTextures.h"
#include "platform/ui/DrawList.h"

namespace platform {

REGISTER_COMPONENT(VirtualJoystick) {
  r.field("center", &VirtualJoystick::center)
      .field("radius", &VirtualJoystick::radius)
      .field("knobRadius", &VirtualJoystick::knobRadius)
      .field("baseTexture", &VirtualJoystick::baseTexture)
      .field("knobTexture", &VirtualJoystick::knobTexture)
      .field("color", &VirtualJoystick::color);
}

namespace {
struct StickState {
  std::vector<Ref<VirtualJoystick>> sticks;  // enabled ones, newest last
  // The mouse is touch 0 and can hold the stick, so -1 means none and tests use >= 0.
  int touch = -1;
  bool padActive = false;  // the pad's stick is out of its dead zone
  std::function<bool(Vector2)> blocker;
};
StickState& J() { return EngineContext::Get().state<StickState>(); }

void Forget(const VirtualJoystick* stick) {
  auto& v = J().sticks;
  std::erase_if(v, [stick](const Ref<VirtualJoystick>& r) { return !r || r.get() == stick; });
}

// Gives the offset from the centre in radii, cut to length 1: with centre (150, 150) and radius
// 80, a touch at (190, 150) gives (0.5, 0) and one at (310, 150) gives (1, 0).
Vector2 AxesFrom(Vector2 pos, const Joystick::Place& p) {
  if (p.radius <= 0) return Vector2(0);
  Vector2 d = (pos - p.center) / p.radius;
  float len = glm::length(d);
  if (!std::isfinite(len)) return Vector2(0);
  return len > 1 ? d / len : d;
}
}  // namespace

void VirtualJoystick::OnEnable() {
  // Dropping the old entry first avoids duplicates and makes a re-enabled stick the newest.
  Forget(this);
  J().sticks.push_back(this);
}
void VirtualJoystick::OnDisable() { Forget(this); }
void VirtualJoystick::OnDestroy() { Forget(this); }

namespace Joystick {

const VirtualJoystick* Active() {
  auto& v = J().sticks;
  std::erase_if(v, [](const Ref<VirtualJoystick>& r) { return !r; });
  for (auto it = v.rbegin(); it != v.rend(); ++it)
    if ((*it)->isActiveAndEnabled()) return it->get();
  return nullptr;
}

Place CurrentPlace() {
  const VirtualJoystick* s = Active();
  if (!s) return {};
  float k = Input::screenHeight() / 640.0f;
  return {s->center * k, std::max(0.0f, s->radius) * k, std::max(0.0f, s->knobRadius) * k};
}

bool held() { return J().touch >= 0; }
int holdingTouch() { return J().touch; }
void SetBlocker(std::function<bool(Vector2)> blocked) { J().blocker = std::move(blocked); }

void Update() {
  StickState& s = J();
  const VirtualJoystick* stick = Active();
  if (!stick) {
    if (s.touch >= 0) InputFeed::SetJoystick(0, 0);  // the stick went away under the finger
    s.touch = -1;
    return;
  }
  Place place = CurrentPlace();
  float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
  const Touch* holding = nullptr;
  for (const Touch& t : Input::touches()) {
    if (s.touch >= 0 && t.fingerId == s.touch) holding = &t;
    // Once an id is set the remaining touches are skipped, so the first fitting touch wins and a
    // second finger can't take over.
    if (s.touch >= 0 || t.phase != TouchPhase::Began || t.fingerId >= kPadTouchIdBase) continue;
    bool lowerLeft = t.position.x < w / 2 && t.position.y < h / 2;
    Vector2 gui{t.position.x, h - t.position.y};
    if (!lowerLeft || (s.blocker && s.blocker(gui))) continue;
    s.touch = t.fingerId;
    holding = &t;
  }
  if (s.touch < 0) return;
  // Capturing can take a held touch out of touches() without an end being seen here, so a missing
  // touch releases the stick too.
  if (!holding || holding->phase == TouchPhase::Ended || holding->phase == TouchPhase::Canceled) {
    s.touch = -1;
    InputFeed::SetJoystick(0, 0);
    return;
  }
  Vector2 a = AxesFrom(holding->position, place);
  InputFeed::SetJoystick(a.x, a.y);
}

void SetPadStick(float x, float y) {
  StickState& s = J();
  if (s.touch >= 0) return;  // a finger on the stick has the say
  bool active = x != 0 || y != 0;
  // SetJoystick's value is held, so a pad returning to centre writes one last (0, 0); after that
  // it stays silent and leaves the axes alone.
  if (active || s.padActive) InputFeed::SetJoystick(x, y);
  s.padActive = active;
}

void Draw(ui::DrawList& list) {
  const VirtualJoystick* stick = Active();
  if (!stick) return;
  Place p = CurrentPlace();
  float h = static_cast<float>(Input::screenHeight());
  Vector2 c{p.center.x, h - p.center.y};
  auto quad = [&](Vector2 at, float r, std::string_view tex, Color col) {
    ui::DrawCommand& d = list.commands.add();
    d.kind = ui::DrawKind::Texture;
    d.rect = {at.x - r, at.y - r, 2 * r, 2 * r};
    d.texture = tex;
    d.color = col;
    d.source = "joystick";
  };
  Color col = stick->color;
  if (stick->baseTexture.empty()) {
    quad(c, p.radius + p.knobRadius * 0.5f, ui::BuiltinTextures::kDisc, {col.r * 0.2f, col.g * 0.2f, col.b * 0.2f, col.a * 0.5f});
    quad(c, p.radius + p.knobRadius * 0.5f, ui::BuiltinTextures::kRing, col);
  } else {
    quad(c, p.radius + p.knobRadius * 0.5f, stick->baseTexture.id, col);
  }
  // The axes point y up and the GUI y down, hence the minus.
  Vector2 knob{Input::JoystickAxis("Horizontal"), -Input::JoystickAxis("Vertical")};
  const std::string_view knobTexture =
      stick->knobTexture.empty() ? std::string_view(ui::BuiltinTextures::kDisc) : std::string_view(stick->knobTexture.id);
  quad(c + knob * p.radius, p.knobRadius, knobTexture, col);
}

// Sticks and blocker stay registered: a stick enters the list only in OnEnable, so clearing it
// here would lose the enabled ones.
void Reset() {
  StickState& s = J();
  s.touch = -1;
  s.padActive = false;
}

}  // namespace Joystick
}  // namespace platform
