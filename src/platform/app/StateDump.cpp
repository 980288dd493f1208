/*
 * Gathers the running engine's state into JSON, as a full dump or as a short trace line. Both
 * builders read the clocks and the scene directly, ask DumpSections for what other code
 * contributes, and collect log entries through LogLines(). Each ends by running EscapeStrings()
 * over the finished tree, so that odd text in a field or key cannot stop it from being written
 * out.
 */
#include "platform/app/StateDump.h"

#include "platform/core/Debug.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/store/SettingsStore.h"

namespace platform {
using nlohmann::json;

namespace {
json Vec(Vector3 v) { return {v.x, v.y, v.z}; }

// A null from the section's writer gives way to the fallback: "game" is then still an object and
// "gui" an array, while "ball", whose fallback is itself null, stays null.
json Section(const char* key, json fallback) {
  json j = DumpSections::Write(key);
  return j.is_null() ? fallback : j;
}

json Objects() {
  json out = json::array();
  for (GameObject* go : Runtime::Get().scene().objects()) {
    json comps = json::array();
    for (auto& c : go->components()) {
      // The transform is skipped because its position and angles are written on the object itself.
      if (c.get() == go->transform()) continue;
      json fields = json::object();
      // A component whose type() is null is still listed, with an empty fields object.
      if (const ComponentType* t = c->type())
        for (auto& f : t->fields) fields[f.name] = f.write(*c);
      comps.push_back({{"type", c->typeName()}, {"enabled", c->enabled()}, {"fields", fields}});
    }
    out.push_back({{"name", go->name},
                   {"tag", go->tag},
                   {"active", go->activeSelf()},
                   {"position", Vec(go->transform()->position())},
                   {"euler", Vec(go->transform()->eulerAngles())},
                   {"components", comps}});
  }
  return out;
}

// Text that is not UTF-8 (a field set from the command line, a store value)
// would make the JSON writer throw: escape it, keys and values alike. The
// dump is small and shallow, so a plain walk does.
void EscapeStrings(json& j) {
  if (j.is_string()) {
    std::string& s = j.get_ref<std::string&>();
    std::string escaped = EscapeInvalidUtf8(s);
    if (escaped != s) s = std::move(escaped);
  } else if (j.is_array()) {
    for (json& e : j) EscapeStrings(e);
  } else if (j.is_object()) {
    // Keys cannot be changed in place, so the object is rebuilt, each value moved over once it is
    // escaped. Should two keys escape to the same text, the later one replaces the earlier.
    json clean = json::object();
    for (auto& [k, v] : j.items()) {
      EscapeStrings(v);
      clean[EscapeInvalidUtf8(k)] = std::move(v);
    }
    j = std::move(clean);
  }
}

json LogLines(size_t from) {
  json out = json::array();
  auto& entries = Debug::Entries();
  // A start at or past the end gives an empty array.
  for (size_t i = from; i < entries.size(); ++i)
    out.push_back({{"level", entries[i].error ? "error" : "log"}, {"text", entries[i].text}});
  return out;
}
}  // namespace

json BuildStateDump() {
  TimeState& t = Time::State();
  json statics = json::object();
  for (auto& s : Statics::All())
    if (s.classFlag) statics[s.name] = s.get();
  json dump = {{"scene", Runtime::Get().scene().name},
          {"frame", t.frameCount},
          {"time", t.time},
          {"realtime", t.realtimeSinceStartup},
          {"timeScale", t.timeScale},
          {"game", Section("game", json::object())},
          {"statics", statics},
          {"objects", Objects()},
          {"ball", Section("ball", json())},
          {"gui", Section("gui", json::array())},
          {"log", LogLines(0)},
          {"logDropped", Debug::DroppedCount()},
          {"store", SettingsStore::Current().ToJson()},
          {"listener", Section("listener", json{{"volume", 1.0}, {"paused", false}})}};
  // Sections other modules add (the joystick, ...) come along under their own keys.
  for (const std::string& key : DumpSections::Keys())
    if (!dump.contains(key)) dump[key] = DumpSections::Write(key);
  // Has to follow the last section added, since anything put in afterwards would go out unescaped.
  EscapeStrings(dump);
  return dump;
}

// The caller keeps the counter between calls. With *logFrom at 5 and 8 entries logged, this line
// carries entries 5, 6 and 7 and leaves *logFrom at 8 for the next.
json BuildTraceLine(size_t* logFrom) {
  TimeState& t = Time::State();
  json line = {{"frame", t.frameCount},
               {"time", t.time},
               {"realtime", t.realtimeSinceStartup},
               {"scene", Runtime::Get().scene().name},
               {"game", Section("game", json::object())},
               {"ball", Section("ball", json())},
               {"log", LogLines(*logFrom)}};
  *logFrom = Debug::Entries().size();
  EscapeStrings(line);
  return line;
}

}  // namespace platform
