/*
 * Turns gamepad state into the input the screen already understands: touches, the escape key and
 * the joystick. The feed setters only record what the pad reports; Apply compares that with what
 * was already sent and passes on the differences. A button's touch lands at the centre of the
 * rectangle its newest usable mapping provides. All of it lives in one PadState held by the engine
 * context.
 */
#include "platform/input/Gamepad.h"

#include <cmath>
#include <vector>

#include "platform/core/EngineContext.h"
#include "platform/core/Component.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualJoystick.h"

namespace platform {
namespace {

struct Mapping {
  PadButton button;
  GamepadButtons::RectProvider provider;
  Ref<Component> owner;
  // Tells a mapping made without an owner, which stays until cleared, from one whose owner is
  // gone.
  bool owned = false;
};

struct PadState {
  std::vector<Mapping> mappings;
  bool want[kPadButtonCount] = {};   // as the pad reports
  bool down[kPadButtonCount] = {};   // as already turned into touches
  Vector2 at[kPadButtonCount] = {};  // where each synthetic touch sits (origin bottom left)
  bool wantBack = false, back = false;
  Vector2 stick{0};
  bool stickChanged = false;
  std::function<void()> poller;
};
PadState& G() { return EngineContext::Get().state<PadState>(); }

constexpr float kDeadZone = 0.2f;

// Inside the dead zone: 0; beyond it the travel is rescaled so the axis still reaches 1.
Vector2 DeadZone(Vector2 v) {
  float len = glm::length(v);
  // Also keeps the division below away from a zero length.
  if (!std::isfinite(len) || len <= kDeadZone) return Vector2(0);
  // A length of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5; a diagonal longer than 1 is capped at 1.
  float scaled = std::min(1.0f, (len - kDeadZone) / (1 - kDeadZone));
  return v / len * scaled;
}

// Newest mapping first, so a later one covers an earlier one while its owner is active. The
// pointer goes into the mappings and holds only until they next change.
const GamepadButtons::RectProvider* LiveProvider(PadButton b) {
  auto& m = G().mappings;
  std::erase_if(m, [](const Mapping& x) { return x.owned && !x.owner; });
  for (auto it = m.rbegin(); it != m.rend(); ++it)
    if (it->button == b && (!it->owned || it->owner->isActiveAndEnabled())) return &it->provider;
  return nullptr;
}

}  // namespace

namespace GamepadButtons {
void Map(PadButton button, RectProvider provider, const Component* owner) {
  if (!provider) return;
  Mapping m{button, std::move(provider), Ref<Component>(const_cast<Component*>(owner)), owner != nullptr};
  G().mappings.push_back(std::move(m));
}
void Unmap(const Component* owner) {
  // Ownerless mappings stay; those whose owner is gone are dropped along the way.
  std::erase_if(G().mappings, [owner](const Mapping& m) { return m.owned && (!m.owner || m.owner.get() == owner); });
}
void Clear() { G().mappings.clear(); }
}  // namespace GamepadButtons

namespace GamepadFeed {
void SetButton(PadButton b, bool down) {
  int i = static_cast<int>(b);
  if (i >= 0 && i < kPadButtonCount) G().want[i] = down;
}
void SetBack(bool down) { G().wantBack = down; }
void SetStick(float x, float y) {
  Vector2 v = DeadZone({std::isfinite(x) ? x : 0, std::isfinite(y) ? y : 0});
  if (v != G().stick) {
    G().stick = v;
    G().stickChanged = true;
  }
}
void Reset() {
  // Carried across, since the fresh PadState would drop it.
  auto poller = std::move(G().poller);
  G() = PadState{};
  G().poller = std::move(poller);
}

void Apply() {
  PadState& s = G();
  // Polled first, so what it reports takes effect in this same call.
  if (s.poller) s.poller();
  float h = static_cast<float>(Input::screenHeight());
  for (int i = 0; i < kPadButtonCount; ++i) {
    if (s.want[i] == s.down[i]) continue;
    // One id per button, so several can be held as separate touches.
    int id = kPadTouchIdBase + i;
    if (s.want[i]) {
      const GamepadButtons::RectProvider* p = LiveProvider(static_cast<PadButton>(i));
      if (!p) continue;  // nothing on screen to press yet: tried again next frame
      Rect r = (*p)();
      // The rectangle's y runs down from the top, touches run up from the bottom: with h = 1080, y
      // = 100 and height = 40 the centre is at 960.
      Vector2 centre{r.x + r.width / 2, h - (r.y + r.height / 2)};
      if (!std::isfinite(centre.x) || !std::isfinite(centre.y)) continue;
      // Remembered so the release goes to the same point, even if the rectangle has since moved or
      // its mapping is gone.
      s.at[i] = centre;
      InputFeed::TouchDown(id, centre.x, centre.y);
      s.down[i] = true;
    } else {
      InputFeed::TouchUp(id, s.at[i].x, s.at[i].y);
      s.down[i] = false;
    }
  }
  // Sent only on a change, so a held button gives one key down and, later, one key up.
  if (s.wantBack != s.back) {
    if (s.wantBack) InputFeed::KeyDown("escape");
    else InputFeed::KeyUp("escape");
    s.back = s.wantBack;
  }
  if (s.stickChanged) {
    Joystick::SetPadStick(s.stick.x, s.stick.y);
    s.stickChanged = false;
  }
}
}  // namespace GamepadFeed

void SetGamepadPoller(std::function<void()> poll) { G().poller = std::move(poll); }

}  // namespace platform
