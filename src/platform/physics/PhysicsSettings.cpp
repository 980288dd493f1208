// The collision matrix and gravity, and the project file that sets them.
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/Assets.h"
#include "platform/core/Statics.h"
#include "platform/physics/Physics.h"

namespace platform::Physics {
namespace {
// Each layer's row in the matrix is one 32-bit word, so this count cannot grow without widening
// the rows.
constexpr int kLayers = 32;
const Vector3 kStandardGravity(0, -9.81f, 0);

// Bit b of meets[a] is set when layers a and b meet. Writers change both rows, so the matrix stays
// symmetric and LayersMeet needs to read only one.
struct Settings {
  std::array<uint32_t, kLayers> meets;
  Vector3 gravity = kStandardGravity;
  Settings() { meets.fill(0xffffffffu); }
};

Settings& Current() {
  static Settings settings;
  return settings;
}
unsigned& Version() {
  static unsigned version = 1;
  return version;
}
bool InRange(int layer) { return layer >= 0 && layer < kLayers; }

const bool registered = [] {
  Statics::AddReset(ResetSettings);
  return true;
}();
}  // namespace

bool LayersMeet(int a, int b) {
  // A layer outside 0 to 31 has no row, so it meets everything. This check also keeps the shift
  // and the array index in range.
  if (!InRange(a) || !InRange(b)) return true;
  return (Current().meets[a] >> b) & 1u;
}
bool GetIgnoreLayerCollision(int a, int b) { return !LayersMeet(a, b); }

void IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!InRange(a) || !InRange(b)) return;
  auto& m = Current().meets;
  if (ignore) {
    // Ignoring layers 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    m[a] &= ~(1u << b);
    m[b] &= ~(1u << a);
  } else {
    m[a] |= 1u << b;
    m[b] |= 1u << a;
  }
  ++Version();
}

unsigned MatrixVersion() { return Version(); }
Vector3 Gravity() { return Current().gravity; }
void SetGravity(Vector3 g) {
  // A vector with a NaN or infinite part is dropped, leaving both gravity and version unchanged.
  if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) return;
  Current().gravity = g;
  ++Version();
}

void ResetSettings() {
  // The version lives outside Settings, so a reset moves it forward instead of back to its
  // starting value. A world comparing versions can therefore notice the reset.
  Current() = Settings();
  ++Version();
}

// Names at indices 0 and 3 give 1 | 8 = 9. An empty list gives 0, which matches no layer from 0 to
// 31.
int LayerMask(const std::vector<std::string>& names) {
  int mask = 0;
  for (auto& n : names) {
    int i = Layers::Index(n);
    if (InRange(i)) mask |= 1 << i;
  }
  return mask;
}

// Checks the whole file into local values and commits them at the end, which is how a fault leaves
// the current settings alone.
bool LoadSettings(const std::string& file, std::string* error) {
  using nlohmann::json;
  auto fail = [&](const std::string& field, const std::string& msg) {
    if (error) *error = file + (field.empty() ? "" : ": field \"" + field + "\"") + ": " + msg;
    return false;
  };
  std::ifstream in(file);
  if (!in) return fail("", "cannot open the file");
  // With exceptions switched off, a syntax error comes back as a discarded value, which the next
  // line tests.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return fail("", "not a JSON object");
  for (auto& [k, v] : doc.items())
    if (k != "layers" && k != "ignore" && k != "gravity") return fail(k, "unknown key");

  std::vector<std::string> names;
  if (doc.contains("layers")) {
    const json& list = doc["layers"];
    if (!list.is_array() || list.empty()) return fail("layers", "expected a list of layer names");
    if (list.size() > kLayers) return fail("layers", "at most " + std::to_string(kLayers) + " layers");
    // Names must be unique because a layer's index is its position in the list, and a repeated
    // name would be ambiguous.
    std::set<std::string> seen;
    for (const json& n : list) {
      if (!n.is_string() || n.get<std::string>().empty()) return fail("layers", "expected a name, got " + n.dump());
      if (!seen.insert(n.get<std::string>()).second) return fail("layers", "\"" + n.get<std::string>() + "\" twice");
      names.push_back(n.get<std::string>());
    }
  }
  // Resolves names against the file's own list when it has one, since Layers still holds the old
  // names at this point. With "layers" as ["A", "B"], "B" gives 1. Unknown names fail the InRange
  // checks below.
  auto indexOf = [&](const std::string& n) {
    if (names.empty()) return Layers::Index(n);
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == n) return static_cast<int>(i);
    return -1;
  };

  // Starts from the defaults, not the current settings, so ignored pairs from an earlier load do
  // not carry over. A file without "gravity" brings back the standard value.
  Settings next;
  if (doc.contains("ignore")) {
    const json& pairs = doc["ignore"];
    if (!pairs.is_array()) return fail("ignore", "expected a list of [layer, layer] pairs");
    for (const json& p : pairs) {
      if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string())
        return fail("ignore", "expected [layer, layer], got " + p.dump());
      int a = indexOf(p[0]), b = indexOf(p[1]);
      if (!InRange(a)) return fail("ignore", "unknown layer " + p[0].dump());
      if (!InRange(b)) return fail("ignore", "unknown layer " + p[1].dump());
      next.meets[a] &= ~(1u << b);
      next.meets[b] &= ~(1u << a);
    }
  }
  if (doc.contains("gravity")) {
    const json& g = doc["gravity"];
    if (!g.is_array() || g.size() != 3 || !g[0].is_number() || !g[1].is_number() || !g[2].is_number())
      return fail("gravity", "expected [x, y, z], got " + g.dump());
    next.gravity = Vector3(g[0].get<float>(), g[1].get<float>(), g[2].get<float>());
    // Checked after the conversion, because a number such as 1e300 fits a double but not a float.
    if (!std::isfinite(next.gravity.x) || !std::isfinite(next.gravity.y) || !std::isfinite(next.gravity.z))
      return fail("gravity", "must be finite");
  }
  // Nothing below can return a fault, so names, matrix and gravity change together. Without a
  // "layers" list the existing names stay.
  if (!names.empty()) Layers::SetNames(names);
  Current() = next;
  ++Version();
  return true;
}

}  // namespace platform::Physics
