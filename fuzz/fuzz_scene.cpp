// Scene files: any bytes through the loader, with a component that has a
// field of every kind, prefabs and an overlay to name. A load either builds
// objects or names what is wrong; it never crashes, hangs or leaks.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzDir.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneLoader.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

// Feeds arbitrary bytes as JSON to the scene loader and traps when the result breaks a rule. A
// scratch folder holds a prefab and an overlay for inputs to name, and a registered component
// offers fields of many types to fill. Each input is parsed, loaded against that folder, then
// checked: an error must come with no objects and fit on one line, and loaded poses and float
// fields must be finite. The folder and registrations last across inputs; the document and loaded
// scene belong to one call.
enum class Side { Home, Away };
}  // namespace

// Sits between two anonymous namespace blocks because a specialisation must be declared in a scope
// enclosing its template, and it must come before the registration that uses Side.
template <>
struct platform::EnumNames<Side> {
  static inline const std::vector<const char*> names = {"Home", "Away"};
};

namespace {
class EveryKind : public platform::Component {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0;
  std::string label;
  Side side = Side::Home;
  platform::Vector2 size{0};
  platform::Vector3 at{0};
  platform::Color tint;
  platform::Rect area;
  platform::Ref<platform::GameObject> target;
  platform::Ref<EveryKind> buddy;
  platform::TextureRef picture;
  platform::AudioClipRef sound;
  std::vector<int> numbers;
  std::vector<platform::Vector3> path;
  std::vector<platform::Ref<platform::GameObject>> team;
};

// The strings are the keys a scene's "fields" object uses, as "count" does in Goal.json below.
REGISTER_COMPONENT(EveryKind) {
  r.field("flag", &EveryKind::flag)
      .field("count", &EveryKind::count)
      .field("speed", &EveryKind::speed)
      .field("label", &EveryKind::label)
      .field("side", &EveryKind::side)
      .field("size", &EveryKind::size)
      .field("at", &EveryKind::at)
      .field("tint", &EveryKind::tint)
      .field("area", &EveryKind::area)
      .field("target", &EveryKind::target)
      .field("buddy", &EveryKind::buddy)
      .field("picture", &EveryKind::picture)
      .field("sound", &EveryKind::sound)
      .field("numbers", &EveryKind::numbers)
      .field("path", &EveryKind::path)
      .field("team", &EveryKind::team);
}

// Root is initialised before the constructor body runs, so the folder exists by the time files are
// written into it.
struct Folder {
  fs::path root = fuzzdir::Make("scene");
  Folder() {
    fs::create_directories(root / "scenes");
    fs::create_directories(root / "prefabs");
    std::ofstream(root / "prefabs" / "Goal.json")
        << R"({"name": "Goal", "tag": "Goal", "components": [{"type": "EveryKind", "fields": {"count": 2}}],
              "children": [{"name": "Net", "position": [0, 1, 1]}]})";
    // Attaches to "Ball", which neither file here creates, so the input has to supply it.
    std::ofstream(root / "scenes" / "side.json")
        << R"({"objects": [{"name": "Extra"}], "attach": [{"object": "Ball", "components": [{"type": "EveryKind"}]}]})";
    platform::Assets::RegisterKind("texture", [](const std::string& id) { return id == "ball" || id == "flag/fr"; });
    platform::Assets::RegisterKind("audio", [](const std::string& id) { return id == "whistle"; });
  }
  ~Folder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folder folder;
  // With exceptions turned off, malformed JSON comes back as a discarded value and the input is
  // skipped.
  json doc = json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  platform::LoadedScene loaded =
      platform::LoadSceneJson(doc, (folder.root / "scenes" / "Fuzz.json").string(), folder.root / "prefabs");
  if (!loaded.error.empty() && !loaded.objects.empty()) __builtin_trap();  // a refused file builds nothing
  if (!loaded.error.empty() && loaded.error.find('\n') != std::string::npos) __builtin_trap();  // one line
  // What loads is finite: no pose or number becomes infinity or NaN.
  auto finite = [](auto v) {
    // For these vector and quaternion types length() is the number of components, not the
    // magnitude.
    for (int i = 0; i < v.length(); ++i)
      if (!std::isfinite(v[i])) return false;
    return true;
  };
  for (const auto& go : loaded.objects) {
    const platform::Transform* t = go->transform();
    if (!finite(t->localPosition()) || !finite(t->localScale()) || !finite(t->localRotation())) __builtin_trap();
    for (const EveryKind* k : go->GetComponents<EveryKind>()) {
      // Colour and rectangle are tested member by member, without the finite helper.
      bool ok = std::isfinite(k->speed) && finite(k->size) && finite(k->at) && std::isfinite(k->area.x) &&
                std::isfinite(k->area.y) && std::isfinite(k->area.width) && std::isfinite(k->area.height) &&
                std::isfinite(k->tint.r) && std::isfinite(k->tint.g) && std::isfinite(k->tint.b) &&
                std::isfinite(k->tint.a);
      for (const auto& p : k->path) ok = ok && finite(p);
      if (!ok) __builtin_trap();
    }
  }
  return 0;
}
