#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/core/EngineContext.h"
#include "platform/input/Gamepad.h"
#include "platform/input/VirtualJoystick.h"

namespace platform {
namespace {

enum class Ev { Down, Move, Up, Cancel };
struct TouchEvent {
  Ev kind;
  int id;
  Vector2 pos;
};

struct KeyEvent {
  bool down;
  std::string name;
};

// Standard axes: keys push a target, the value follows at these rates and
// snaps to 0 when the target reverses, as engine input axes usually do.
constexpr float kSensitivity = 3.0f;  // units per second toward a pressed target
constexpr float kGravity = 3.0f;      // units per second back to 0 when released

struct State {
  std::vector<Touch> all;       // every touch down, captured ones too
  std::vector<Touch> touches;   // what the game sees
  std::vector<Touch> captured;  // held back from the game until they end
  std::vector<int> capturedIds;
  bool capturing = false;
  std::vector<TouchEvent> pendingTouches;
  // A frame's deferred events and the touches it changed: kept, so a tap
  // allocates nothing.
  std::vector<TouchEvent> laterTouches;
  std::vector<int> changedIds;
  std::vector<KeyEvent> pendingKeys;
  std::set<std::string, std::less<>> held, down, up;  // asked by name every frame: no string built
  float axisH = 0, axisV = 0;
  float targetH = 0, targetV = 0;  // from --input "axes"
  float joyH = 0, joyV = 0;
  int width = 1280, height = 720;
  std::function<void(const InputFeed::FedEvent&)> listener;
};
State& S() { return EngineContext::Get().state<State>(); }

const bool kReset = [] {
  EngineContext::AddReset("input", [] { InputFeed::Reset(); });
  return true;
}();

const std::set<std::string, std::less<>> kKnownKeys = {
    "space", "escape", "return", "backspace", "tab", "left", "right", "up", "down", "left shift", "right shift",
    "f3",    "f11",    "f12",    "back",   "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p",
    "q",     "r",      "s",      "t", "u", "v", "w", "x", "y", "z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

float KeyTarget(std::string_view plus1, std::string_view plus2, std::string_view minus1, std::string_view minus2) {
  auto& h = S().held;
  float t = 0;
  if (h.count(plus1) || h.count(plus2)) t += 1;
  if (h.count(minus1) || h.count(minus2)) t -= 1;
  return t;
}

float Follow(float value, float target, float dt) {
  if (target != 0 && value != 0 && (target > 0) != (value > 0)) value = 0;  // snap on reversal
  float rate = target != 0 ? kSensitivity : kGravity;
  float step = rate * dt;
  if (std::fabs(target - value) <= step) return target;
  return value + (target > value ? step : -step);
}

Touch* FindIn(std::vector<Touch>& list, int id) {
  for (auto& t : list)
    if (t.fingerId == id) return &t;
  return nullptr;
}
Touch* FindTouch(int id) { return FindIn(S().touches, id); }

bool Captured(int id) { return std::find(S().capturedIds.begin(), S().capturedIds.end(), id) != S().capturedIds.end(); }

// Splits the touches down into the game's and the captured ones: a touch that
// begins while capturing stays captured until it ends, whenever capture stops.
void Partition() {
  State& s = S();
  std::erase_if(s.capturedIds, [&s](int id) { return !FindIn(s.all, id); });
  s.touches.clear();
  s.captured.clear();
  for (const Touch& t : s.all) {
    if (s.capturing && t.phase == TouchPhase::Began && !Captured(t.fingerId)) s.capturedIds.push_back(t.fingerId);
    (Captured(t.fingerId) ? s.captured : s.touches).push_back(t);
  }
}

constexpr size_t kMaxTouches = 32;  // more fingers than a screen reports; extra ones are ignored
constexpr size_t kMaxPending = 1024;  // events queued for later frames; a flood beyond this is dropped

bool Queue(TouchEvent e) {
  // Ends and cancels get extra room: dropping one would leave a touch held for ever.
  size_t room = e.kind == Ev::Up || e.kind == Ev::Cancel ? 2 * kMaxPending : kMaxPending;
  if (S().pendingTouches.size() >= room) return false;
  S().pendingTouches.push_back(e);
  return true;
}

// Where a touch may be: a press outside the window is not a press, and a drag
// that leaves it stays on its edge.
bool OnScreen(float x, float y) {
  return std::isfinite(x) && std::isfinite(y) && x >= 0 && y >= 0 && x <= S().width && y <= S().height;
}
Vector2 ToScreen(float x, float y) {
  return {Clamp(x, 0, static_cast<float>(S().width)), Clamp(y, 0, static_cast<float>(S().height))};
}

}  // namespace

namespace Input {
const std::vector<Touch>& touches() { return S().touches; }
int touchCount() { return static_cast<int>(S().touches.size()); }
const Touch& GetTouch(int index) { return S().touches.at(index); }
bool GetKey(std::string_view n) { return S().held.count(n) > 0; }
bool GetKeyDown(std::string_view n) { return S().down.count(n) > 0; }
bool GetKeyUp(std::string_view n) { return S().up.count(n) > 0; }
float GetAxis(std::string_view n) {
  if (n == "Horizontal") return S().axisH;
  if (n == "Vertical") return S().axisV;
  return 0;
}
float GetAxisRaw(std::string_view n) {
  if (n == "Horizontal") return S().targetH != 0 ? S().targetH : KeyTarget("right", "d", "left", "a");
  if (n == "Vertical") return S().targetV != 0 ? S().targetV : KeyTarget("up", "w", "down", "s");
  return 0;
}
// The mouse is touch 0 on the desktop; these read it back for code that asks for a mouse.
bool GetMouseButton(int b) {
  if (b != 0) return false;
  Touch* t = FindTouch(0);
  return t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled;
}
bool GetMouseButtonDown(int b) {
  Touch* t = b == 0 ? FindTouch(0) : nullptr;
  return t && t->phase == TouchPhase::Began;
}
bool GetMouseButtonUp(int b) {
  Touch* t = b == 0 ? FindTouch(0) : nullptr;
  return t && t->phase == TouchPhase::Ended;
}
Vector2 mousePosition() {
  Touch* t = FindTouch(0);
  return t ? t->position : Vector2(0);
}
bool backKeyDown() { return GetKeyDown("escape") || GetKeyDown("back"); }
float JoystickAxis(std::string_view n) {
  if (n == "Horizontal") return S().joyH;
  if (n == "Vertical") return S().joyV;
  return 0;
}
int screenWidth() { return S().width; }
int screenHeight() { return S().height; }
bool IsKnownKey(std::string_view name) { return kKnownKeys.count(name) > 0; }

void CaptureTouches(bool on) {
  S().capturing = on;
  Partition();  // a touch that began this frame is taken at once
}
bool capturingTouches() { return S().capturing; }
const std::vector<Touch>& capturedTouches() { return S().captured; }
}  // namespace Input

namespace InputFeed {
static bool Finite(float x, float y) { return std::isfinite(x) && std::isfinite(y); }
void SetListener(std::function<void(const FedEvent&)> listener) { S().listener = std::move(listener); }
static void Heard(const FedEvent& e) {
  if (S().listener) S().listener(e);
}

void TouchDown(int id, float x, float y) {
  Heard({FedEvent::Kind::TouchDown, id, x, y, {}});
  if (OnScreen(x, y)) Queue({Ev::Down, id, {x, y}});
}
void TouchMove(int id, float x, float y) {
  Heard({FedEvent::Kind::TouchMove, id, x, y, {}});
  if (Finite(x, y)) Queue({Ev::Move, id, ToScreen(x, y)});
}
void TouchUp(int id, float x, float y) {
  Heard({FedEvent::Kind::TouchUp, id, x, y, {}});
  // An up with no usable place still ends the touch where it last was.
  Queue({Ev::Up, id, Finite(x, y) ? ToScreen(x, y) : Vector2(-1)});
}
void TouchCancel(int id) {
  Heard({FedEvent::Kind::TouchCancel, id, 0, 0, {}});
  Queue({Ev::Cancel, id, {0, 0}});
}
void KeyDown(const std::string& n) {
  Heard({FedEvent::Kind::KeyDown, 0, 0, 0, n});
  if (S().pendingKeys.size() < kMaxPending) S().pendingKeys.push_back({true, n});
}
void KeyUp(const std::string& n) {
  Heard({FedEvent::Kind::KeyUp, 0, 0, 0, n});
  if (S().pendingKeys.size() < kMaxPending) S().pendingKeys.push_back({false, n});
}
void SetAxisTargets(float h, float v) {
  Heard({FedEvent::Kind::Axes, 0, h, v, {}});
  if (!Finite(h, v)) return;
  S().targetH = Clamp(h, -1, 1);
  S().targetV = Clamp(v, -1, 1);
}
void SetJoystick(float h, float v) {
  Heard({FedEvent::Kind::Joystick, 0, h, v, {}});
  if (!Finite(h, v)) return;
  S().joyH = Clamp(h, -1, 1);
  S().joyV = Clamp(v, -1, 1);
}
void SetScreenSize(int w, int h) {
  if (w > 0 && h > 0) {
    S().width = w;
    S().height = h;
  }
}

void BeginFrame(float dt) {
  GamepadFeed::Apply();
  State& s = S();
  // Last frame's ended touches leave; the rest stand still unless they move.
  std::erase_if(s.all, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (auto& t : s.all) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vector2(0);
  }
  // Apply events in order; an event for a touch that already changed phase
  // this frame waits for the next frame, so each press gets a frame of its own.
  std::vector<TouchEvent>& later = s.laterTouches;
  std::vector<int>& changed = s.changedIds;
  later.clear();
  changed.clear();
  auto hasChanged = [&changed](int id) { return std::find(changed.begin(), changed.end(), id) != changed.end(); };
  for (auto& e : s.pendingTouches) {
    if (hasChanged(e.id) && e.kind != Ev::Move) {
      later.push_back(e);
      continue;
    }
    Touch* t = FindIn(s.all, e.id);
    switch (e.kind) {
      case Ev::Down:
        if (t || s.all.size() >= kMaxTouches) break;
        s.all.push_back({e.id, e.pos, Vector2(0), TouchPhase::Began});
        changed.push_back(e.id);
        break;
      case Ev::Move:
        if (!t) break;
        if (hasChanged(e.id) && t->phase == TouchPhase::Began) {
          t->position = e.pos;  // a begun touch keeps its Began frame
          break;
        }
        t->deltaPosition += e.pos - t->position;
        t->position = e.pos;
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
        break;
      case Ev::Up:
      case Ev::Cancel:
        if (!t) break;
        if (e.kind == Ev::Up && e.pos.x >= 0) {
          t->deltaPosition += e.pos - t->position;
          t->position = e.pos;
        }
        t->phase = e.kind == Ev::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        changed.push_back(e.id);
        break;
    }
  }
  std::swap(s.pendingTouches, later);
  Partition();
  Joystick::Update();

  s.down.clear();
  s.up.clear();
  std::vector<KeyEvent> laterKeys;
  std::set<std::string> keyChanged;
  for (auto& k : s.pendingKeys) {
    if (keyChanged.count(k.name)) {
      laterKeys.push_back(k);
      continue;
    }
    if (k.down && !s.held.count(k.name)) {
      s.held.insert(k.name);
      s.down.insert(k.name);
      keyChanged.insert(k.name);
    } else if (!k.down && s.held.count(k.name)) {
      s.held.erase(k.name);
      s.up.insert(k.name);
      keyChanged.insert(k.name);
    }
  }
  s.pendingKeys = std::move(laterKeys);

  s.axisH = Follow(s.axisH, Input::GetAxisRaw("Horizontal"), dt);
  s.axisV = Follow(s.axisV, Input::GetAxisRaw("Vertical"), dt);
}

void Reset() {
  int w = S().width, h = S().height;
  S() = State{};
  S().width = w;
  S().height = h;
  GamepadFeed::Reset();
  Joystick::Reset();
}
}  // namespace InputFeed

}  // namespace platform
