/*
 * Reads clip sets from JSON the first time an id is asked for and keeps them by id in state held
 * by the engine context. Get looks among the kept sets, then among the ids that failed, and only
 * then opens the file and hands the document to Parse. Parse walks down through ReadClip and
 * ReadKeys, which throw Bad with the path of the offending field; Parse turns that into one error
 * string. The asset kind registered here answers through Exists, so checking an id also loads it.
 */
#include "platform/anim/AnimationClips.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/core/Assets.h"
#include "platform/core/Debug.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// Carries the field path apart from the message, so that Parse can put its label and the path in
// front.
struct Bad : std::runtime_error {
  std::string field;
  Bad(std::string f, const std::string& what) : std::runtime_error(what), field(std::move(f)) {}
};

// Refuses a misspelled key instead of ignoring it. `j` must be an object, as an iterator over
// anything else has no key(); the callers check that first.
void OnlyKeys(const json& j, const std::string& at, std::initializer_list<const char*> allowed) {
  for (auto it = j.begin(); it != j.end(); ++it) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || it.key() == a;
    if (!ok) throw Bad(at.empty() ? it.key() : at + "." + it.key(), "unknown key");
  }
}

float Number(const json& j, const std::string& at) {
  if (!j.is_number()) throw Bad(at, "expected a number, got " + j.dump());
  return j.get<float>();
}

WrapMode ReadWrap(const json& j, const std::string& at) {
  static const std::map<std::string, WrapMode> names = {
      {"once", WrapMode::Once}, {"loop", WrapMode::Loop}, {"clamp", WrapMode::Clamp}};
  if (j.is_string()) {
    auto it = names.find(j.get<std::string>());
    if (it != names.end()) return it->second;
  }
  throw Bad(at, "expected \"once\", \"loop\" or \"clamp\", got " + j.dump());
}

// [[t, x, y, z], ...] with t rising and inside the clip.
template <class Key, class Make>
std::vector<Key> ReadKeys(const json& j, const std::string& at, float length, Make make) {
  // An empty list is an error too, so a result from here has at least one key.
  if (!j.is_array() || j.empty()) throw Bad(at, "expected a list of [t, x, y, z] keys");
  std::vector<Key> keys;
  for (size_t i = 0; i < j.size(); ++i) {
    std::string here = at + "[" + std::to_string(i) + "]";
    const json& k = j[i];
    if (!k.is_array() || k.size() != 4) throw Bad(here, "expected [t, x, y, z], got " + k.dump());
    float v[4];
    for (int c = 0; c < 4; ++c) v[c] = Number(k[c], here);
    // The small allowance lets a last key pass that float rounding puts just above the length:
    // with length 1, a key at 1.000005 is accepted.
    if (v[0] < 0 || v[0] > length + 1e-5f)
      throw Bad(here, "key time " + k[0].dump() + " is outside the clip (0.." + std::to_string(length) + ")");
    // Sampling does a binary search over these times, so they must be sorted. Equal times are
    // allowed and make a jump: with keys at 0, 0.5, 0.5 and 1, sampling at 0.5 gives the second of
    // the pair.
    if (!keys.empty() && v[0] < keys.back().t) throw Bad(here, "key times must not go back");
    keys.push_back(make(v[0], Vector3(v[1], v[2], v[3])));
  }
  return keys;
}

std::shared_ptr<AnimationClip> ReadClip(const json& j, const std::string& at) {
  if (!j.is_object()) throw Bad(at, "expected an object");
  OnlyKeys(j, at, {"name", "length", "wrap", "tracks"});
  auto clip = std::make_shared<AnimationClip>();
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    throw Bad(at + ".name", "expected the clip's name");
  clip->name = j["name"];
  if (!j.contains("length")) throw Bad(at + ".length", "missing");
  // The length has to be known before the tracks are read, because ReadKeys checks each key time
  // against it.
  clip->length = Number(j["length"], at + ".length");
  if (!(clip->length > 0)) throw Bad(at + ".length", "expected a length above 0, got " + j["length"].dump());
  if (j.contains("wrap")) clip->wrap = ReadWrap(j["wrap"], at + ".wrap");
  // A clip without tracks is accepted: it has a length but moves no bone.
  if (j.contains("tracks")) {
    const json& tracks = j["tracks"];
    if (!tracks.is_array()) throw Bad(at + ".tracks", "expected a list");
    for (size_t i = 0; i < tracks.size(); ++i) {
      std::string here = at + ".tracks[" + std::to_string(i) + "]";
      const json& t = tracks[i];
      if (!t.is_object()) throw Bad(here, "expected an object");
      OnlyKeys(t, here, {"bone", "rotation", "position"});
      BoneTrack track;
      if (!t.contains("bone") || !t["bone"].is_string()) throw Bad(here + ".bone", "expected a bone path");
      track.bone = t["bone"];
      // The file gives rotations as three Euler angles; they become quaternions here, once, and
      // sampling works on those.
      if (t.contains("rotation"))
        track.rotation = ReadKeys<RotationKey>(t["rotation"], here + ".rotation", clip->length,
                                               [](float time, Vector3 e) { return RotationKey{time, Euler(e)}; });
      if (t.contains("position"))
        track.position = ReadKeys<PositionKey>(t["position"], here + ".position", clip->length,
                                               [](float time, Vector3 p) { return PositionKey{time, p}; });
      // ReadKeys refuses empty lists, so this catches a track where both members are absent.
      if (track.rotation.empty() && track.position.empty()) throw Bad(here, "a track needs rotation or position keys");
      clip->tracks.push_back(std::move(track));
    }
  }
  return clip;
}

// An id is in at most one of the two: Get records either a set or a failure, and Add removes the
// failure mark.
struct Library {
  std::map<std::string, std::shared_ptr<const AnimationClipSet>> sets;
  std::set<std::string> failed;  // reported once each
};
Library& Lib() { return EngineContext::Get().state<Library>(); }

// Runs during static initialization and only stores the callback; no file is touched until an id
// is checked.
const bool kRegistered = [] {
  Assets::RegisterKind("anim", [](const std::string& id) { return AnimationClips::Exists(id); });
  return true;
}();
}  // namespace

namespace AnimationClips {

// Worked out from the asset root at each call, so a changed root counts for the next file read,
// while sets already kept stay as they are.
std::string Directory() { return (fs::path(Runtime::Get().assetRoot) / "anim").string(); }

std::shared_ptr<AnimationClipSet> Parse(const json& doc, const std::string& label, std::string* error) {
  try {
    if (!doc.is_object()) throw Bad("", "expected an object with \"clips\"");
    OnlyKeys(doc, "", {"clips"});
    if (!doc.contains("clips") || !doc["clips"].is_array()) throw Bad("clips", "expected a list of clips");
    auto set = std::make_shared<AnimationClipSet>();
    std::set<std::string> names;
    const json& clips = doc["clips"];
    for (size_t i = 0; i < clips.size(); ++i) {
      std::string at = "clips[" + std::to_string(i) + "]";
      auto clip = ReadClip(clips[i], at);
      // Find returns the first clip of a name, so a second one could never be reached.
      if (!names.insert(clip->name).second) throw Bad(at + ".name", "a second clip named \"" + clip->name + "\"");
      set->clips.push_back(std::move(clip));
    }
    return set;
  } catch (const Bad& e) {
    // A missing length in the second clip reads "<label>: clips[1].length: missing". A fault of
    // the whole document has an empty field, and that part is left out.
    if (error) *error = label + ": " + (e.field.empty() ? "" : e.field + ": ") + e.what();
    return nullptr;
  }
}

std::shared_ptr<const AnimationClipSet> Get(const std::string& id) {
  Library& lib = Lib();
  auto it = lib.sets.find(id);
  if (it != lib.sets.end()) return it->second;
  // A failed id is not tried again, even if its file has since been mended, until Forget clears
  // the mark or Add supplies a set.
  if (lib.failed.count(id)) return nullptr;
  auto fail = [&](const std::string& msg) -> std::shared_ptr<const AnimationClipSet> {
    lib.failed.insert(id);
    Debug::LogError(msg);
    return nullptr;
  };
  // The id becomes a file name directly inside the anim directory, so one that is empty or could
  // lead to another directory is refused before a path is built.
  if (id.empty() || id.find('/') != std::string::npos || id.find("..") != std::string::npos)
    return fail("anim: \"" + id + "\" is not a clip set id");
  fs::path file = fs::path(Directory()) / (id + ".json");
  std::ifstream in(file);
  if (!in) return fail("anim: no clip set \"" + id + "\" (" + file.string() + ")");
  // With exceptions switched off, malformed text comes back as a discarded value, which is tested
  // next.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded()) return fail(file.string() + ": not valid JSON");
  std::string error;
  auto set = Parse(doc, file.string(), &error);
  if (!set) return fail(error);
  // The document does not hold the id, so Parse leaves it empty. Code that passes a parsed set to
  // Add must fill it in itself, since Add files the set under it.
  set->id = id;
  lib.sets[id] = set;
  return set;
}

bool Exists(const std::string& id) { return Get(id) != nullptr; }

// Whoever already holds the replaced set, or a clip from it, keeps using the old one through its
// shared pointer.
void Add(std::shared_ptr<AnimationClipSet> set) {
  if (!set) return;
  Lib().failed.erase(set->id);
  Lib().sets[set->id] = std::move(set);
}

// Clearing the failures as well means a bad id is read and reported afresh.
void Forget() {
  Lib().sets.clear();
  Lib().failed.clear();
}

}  // namespace AnimationClips
}  // namespace platform
