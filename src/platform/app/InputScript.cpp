/*
 * Reads timed events from JSON and plays them into the running program as real time passes. load
 * reads the file and hands it to parse, which picks a reader for each event by its key and stores
 * checked ScriptEvents, so bad input is refused before the run uses it. applyDue then walks that
 * list with the cursor next_ and sends what is due to the input feed, the statics, the application
 * or a named object. Call it once a frame, after a parse that returned true: the tap spacing
 * counts frames.
 */
#include "platform/app/InputScript.h"

#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/DebugActions.h"
#include "platform/core/JsonFiles.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UiQuery.h"

namespace platform {
using nlohmann::json;

namespace {
constexpr int kTapFinger = 9000;  // clear of the ids a script's own touches use
constexpr long long kTapFrames = 3;  // frames from one tap to the next

// Finiteness is tested after the conversion to T, so 1e39, a valid double, is refused when T is
// float. A refused value leaves *out as it was.
template <class T>
bool Num(const json& j, T* out) {
  if (!j.is_number()) return false;
  T v = j.get<T>();
  if (!std::isfinite(v)) return false;
  *out = v;
  return true;
}
// The length must be exactly n, and n may be at most 3, the size of the buffer. Components past n
// become 0, so a stick's [h, v] is stored as (h, v, 0).
bool Vec(const json& j, size_t n, Vector3* out) {
  if (!j.is_array() || j.size() != n) return false;
  float v[3] = {0, 0, 0};
  for (size_t i = 0; i < n; ++i)
    if (!Num(j[i], &v[i])) return false;
  *out = {v[0], v[1], v[2]};
  return true;
}
}  // namespace

namespace {
// One reader per event kind, by the key that names it, in the order they are
// tried: each fills the event from its fields or says what is wrong.
using Reader = std::string (*)(const json& e, ScriptEvent& ev);

std::string ReadTouch(const json& e, ScriptEvent& ev) {
  // Indexing a const json needs the key to exist. parse picks a reader only after finding its key,
  // so the readers may index their own key but must test the others first.
  ev.phase = e["touch"].is_string() ? e["touch"].get<std::string>() : "";
  if (ev.phase != "began" && ev.phase != "moved" && ev.phase != "ended" && ev.phase != "canceled")
    return "\"touch\" is one of began, moved, ended, canceled";
  if (!e.contains("id") || !e["id"].is_number_integer()) return "a touch needs an integer \"id\"";
  ev.id = e["id"].get<int>();
  // A missing coordinate comes back from value() as null, which Num refuses. A cancel needs no
  // position, because applyDue passes on just its id.
  if (ev.phase != "canceled" && (!Num(e.value("x", json()), &ev.v.x) || !Num(e.value("y", json()), &ev.v.y)))
    return "a touch needs finite \"x\" and \"y\"";
  if (std::fabs(ev.v.x) > 1e6f || std::fabs(ev.v.y) > 1e6f) return "touch position out of range";
  return "";
}
std::string ReadKey(const json& e, ScriptEvent& ev) {
  ev.phase = e["key"].is_string() ? e["key"].get<std::string>() : "";
  if (ev.phase != "down" && ev.phase != "up") return "\"key\" is down or up";
  if (!e.contains("name") || !e["name"].is_string()) return "a key needs a key name \"name\"";
  ev.name = e["name"];
  // A misspelt key stops the load here instead of passing unnoticed in the middle of a run.
  if (!Input::IsKnownKey(ev.name)) return "unknown key name \"" + ev.name + "\"";
  return "";
}
std::string ReadStick(const json& e, ScriptEvent& ev) {
  // Serves two keys, so it relies on parse setting ev.kind before it calls the reader.
  const char* key = ev.kind == ScriptEvent::Kind::Joystick ? "joystick" : "axes";
  return Vec(e[key], 2, &ev.v) ? "" : "expected [horizontal, vertical]";
}
// Whether the button exists can't be checked yet, since it may appear later in the run. Without
// "wait" the field keeps its 0, which means a single try.
std::string ReadTap(const json& e, ScriptEvent& ev) {
  if (!e["tap"].is_string() || e["tap"].get<std::string>().empty()) return "\"tap\" needs a button action";
  ev.name = e["tap"];
  if (e.contains("wait") && (!Num(e["wait"], &ev.wait) || ev.wait < 0 || ev.wait > 1e6f))
    return "\"wait\" is a number of seconds >= 0";
  return "";
}
// Checks only that there is a string. Statics::Apply judges the text when the event falls due, and
// a failure is logged then.
std::string ReadSet(const json& e, ScriptEvent& ev) {
  if (!e["set"].is_string()) return "\"set\" needs \"Class.field=VALUE\"";
  ev.name = e["set"];
  return "";
}
std::string ReadPlaceOrPush(const json& e, ScriptEvent& ev) {
  const bool place = ev.kind == ScriptEvent::Kind::Place;
  if (!e[place ? "place" : "push"].is_string()) return "needs an object name";
  ev.name = e[place ? "place" : "push"];
  if (!Vec(e.value(place ? "at" : "velocity", json()), 3, &ev.v))
    return place ? "\"place\" needs \"at\": [x, y, z]" : "\"push\" needs \"velocity\": [x, y, z]";
  return "";
}
// The app sent away and brought back, as a minimise and restore would.
std::string ReadApp(const json& e, ScriptEvent& ev) {
  ev.phase = e["app"].is_string() ? e["app"].get<std::string>() : "";
  return ev.phase == "pause" || ev.phase == "resume" ? "" : "\"app\" is pause or resume";
}

struct EventReader {
  const char* key;
  ScriptEvent::Kind kind;
  Reader read;
};
// The first key found wins: an event holding both "touch" and "key" is read as a touch, and its
// "key" is ignored. A new kind needs a row here, a reader and a case in applyDue.
const EventReader kReaders[] = {
    {"touch", ScriptEvent::Kind::Touch, ReadTouch},         {"key", ScriptEvent::Kind::Key, ReadKey},
    {"joystick", ScriptEvent::Kind::Joystick, ReadStick},   {"axes", ScriptEvent::Kind::Axes, ReadStick},
    {"tap", ScriptEvent::Kind::Tap, ReadTap},               {"set", ScriptEvent::Kind::Set, ReadSet},
    {"place", ScriptEvent::Kind::Place, ReadPlaceOrPush},   {"push", ScriptEvent::Kind::Push, ReadPlaceOrPush},
    {"app", ScriptEvent::Kind::App, ReadApp},
};
}  // namespace

bool InputScript::load(const std::string& file, std::string* error) {
  json doc;
  std::string problem;
  if (!ReadJsonFile(file, &doc, &problem)) {
    *error = file + ": cannot load the input file: " + problem;
    return false;
  }
  return parse(doc, file, error);
}

bool InputScript::parse(const json& doc, const std::string& label, std::string* error) {
  if (doc.is_object() && doc.contains("events")) {  // a recording (--record): its run's header, then the events
    // A copy, so erasing the list from it leaves doc["events"] intact for the call below.
    header_ = doc;
    header_.erase("events");
    return parse(doc["events"], label, error);
  }
  if (!doc.is_array()) {
    *error = label + ": expected a list of events";
    return false;
  }
  if (!NestedWithin(doc)) {  // before a value is copied: that recurses per level
    *error = label + ": nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  // Start from the beginning even if this object has already played a script. With tapFrame_ at
  // -1000 the first tap passes the spacing test on frame 0.
  events_.clear();
  next_ = 0;
  waitingSince_ = -1;
  tapFrame_ = -1000;
  double lastT = 0;
  for (size_t i = 0; i < doc.size(); ++i) {
    const json& e = doc[i];
    auto bad = [&](const std::string& what) {
      *error = label + ": event " + std::to_string(i) + ": " + what;
      return false;
    };
    ScriptEvent ev;
    ev.kind = ScriptEvent::Kind::Touch;
    if (!e.is_object() || !e.contains("t") || !Num(e["t"], &ev.t) || ev.t < 0) return bad("needs a time \"t\" >= 0");
    // applyDue stops at the first event that isn't due, so an earlier time placed after a later
    // one would be applied late. Equal times are allowed and keep their list order.
    if (ev.t < lastT) return bad("events must be in time order");
    lastT = ev.t;
    const EventReader* reader = nullptr;
    for (const EventReader& r : kReaders)
      if (e.contains(r.key)) {
        reader = &r;
        break;
      }
    if (!reader) return bad("unknown event");
    ev.kind = reader->kind;
    // Readers answer with an empty string for success, otherwise with the reason, which bad()
    // prefixes with the label and the event's index.
    if (std::string why = reader->read(e, ev); !why.empty()) return bad(why);
    events_.push_back(ev);
  }
  return true;
}

bool ApplyPlace(const std::string& name, Vector3 p, std::string* error) {
  GameObject* go = Find(name);
  if (!go) {
    *error = "place: no active object named \"" + name + "\"";
    return false;
  }
  go->transform()->setPosition(p);
  return true;
}

bool ApplyPush(const std::string& name, Vector3 v, std::string* error) {
  GameObject* go = Find(name);
  if (!go) {
    *error = "push: no active object named \"" + name + "\"";
    return false;
  }
  // The push goes through a hook, so this file needs no physics code. An unset hook and one that
  // returns false give the same message.
  auto& hook = PushVelocityHook();
  if (!hook || !hook(go, v)) {
    *error = "push: \"" + name + "\" has no rigid body";
    return false;
  }
  return true;
}

bool InputScript::Tap(const ScriptEvent& e) {
  // Looked up at the moment of the tap, so the script names an action and the finger lands
  // wherever the button is now.
  auto p = ui::TapPoint(e.name);
  if (!p) return false;
  // A finger of its own, down and up in one frame: Began, then Ended on the next.
  InputFeed::TouchDown(kTapFinger, p->x, p->y);
  InputFeed::TouchUp(kTapFinger, p->x, p->y);
  return true;
}

void InputScript::applyDue(double realTime) {
  // The small slack catches a clock summed from frame steps that lands just short: an event at 0.5
  // is applied at 0.4999995 and not a frame later.
  while (next_ < events_.size() && events_[next_].t <= realTime + 1e-6) {
    const ScriptEvent& e = events_[next_];
    if (e.kind == ScriptEvent::Kind::Tap) {
      // A tap is pressed in the next frame's UI pass, clicks in the one after,
      // and what it opened is laid out in the third: the next tap waits for that.
      const long long frame = Time::State().frameCount;
      // After a tap on frame 100, frames 101 and 102 return here and 103 may tap. Returning
      // without moving next_ also holds back the events behind this one.
      if (frame < tapFrame_ + kTapFrames) return;
      bool tapped = Tap(e);
      if (tapped) tapFrame_ = frame;
      // The wait runs from the first try, not from the event's t, so time spent held by an earlier
      // tap doesn't count. With wait 2 and a first try at 5.0, it tries each frame until 7.0, then
      // logs the error and moves on.
      if (waitingSince_ < 0) waitingSince_ = realTime;
      if (!tapped && realTime < waitingSince_ + e.wait) return;
      ++next_;
      waitingSince_ = -1;
      if (!tapped) Debug::LogError("input script: tap: no visible button \"" + e.name + "\"");
      // A finished tap ends the call whether it hit or not, so events due at the same time wait
      // for the next call.
      return;
    }
    // Step past the event before applying it: one that fails is logged once and not tried again.
    // The reference e stays valid, as events_ itself doesn't change.
    ++next_;
    std::string err;
    switch (e.kind) {
      case ScriptEvent::Kind::Touch:
        if (e.phase == "began") InputFeed::TouchDown(e.id, e.v.x, e.v.y);
        else if (e.phase == "moved") InputFeed::TouchMove(e.id, e.v.x, e.v.y);
        else if (e.phase == "ended") InputFeed::TouchUp(e.id, e.v.x, e.v.y);
        else InputFeed::TouchCancel(e.id);
        break;
      case ScriptEvent::Kind::Key:
        if (e.phase == "down") InputFeed::KeyDown(e.name);
        else InputFeed::KeyUp(e.name);
        break;
      case ScriptEvent::Kind::Joystick: InputFeed::SetJoystick(e.v.x, e.v.y); break;
      case ScriptEvent::Kind::Axes: InputFeed::SetAxisTargets(e.v.x, e.v.y); break;
      case ScriptEvent::Kind::Set:
        if (!Statics::Apply(e.name, &err)) Debug::LogError("input script: " + err);
        break;
      case ScriptEvent::Kind::Place:
        if (!ApplyPlace(e.name, e.v, &err)) Debug::LogError("input script: " + err);
        break;
      case ScriptEvent::Kind::Push:
        if (!ApplyPush(e.name, e.v, &err)) Debug::LogError("input script: " + err);
        break;
      case ScriptEvent::Kind::App: Application::SetAway(Application::Away::Script, e.phase == "pause"); break;
      case ScriptEvent::Kind::Tap: break;  // above
    }
  }
}

}  // namespace platform
