#include "platform/core/Assets.h"

#include <fstream>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/EngineContext.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {
std::map<std::string, std::function<bool(const std::string&)>>& Kinds() {
  static std::map<std::string, std::function<bool(const std::string&)>> kinds;
  return kinds;
}
// The project's layer names are the "layers" of physics.json in the asset
// root, read the first time a name is asked for (the physics module reads
// the rest of the file and reports its faults). Without the file only the
// first layer has a name.
struct LayerTable {
  bool known = false;
  std::string root;  // the asset root they were read from; empty: set by hand
  std::vector<std::string> names;
};
LayerTable& Table() {
  static LayerTable table;
  return table;
}
std::vector<std::string> ReadLayerNames() {
  std::ifstream in(Runtime::Get().assetRoot + "/physics.json");
  nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
  std::vector<std::string> names;
  if (doc.is_object() && doc.contains("layers") && doc["layers"].is_array())
    for (const auto& n : doc["layers"])
      names.push_back(n.is_string() ? n.get<std::string>() : std::string());
  if (names.empty()) names.push_back("Default");
  return names;
}
std::vector<std::string>& LayerNames() {
  LayerTable& t = Table();
  const std::string& root = Runtime::Get().assetRoot;
  if (!t.known || (!t.root.empty() && t.root != root)) {
    t.names = ReadLayerNames();
    t.known = true;
    t.root = root;
  }
  return t.names;
}
const bool kReset = [] {
  EngineContext::AddReset("layers", [] { Layers::Forget(); });
  return true;
}();
}  // namespace

namespace Assets {
void RegisterKind(const std::string& kind, std::function<bool(const std::string&)> exists) {
  Kinds()[kind] = std::move(exists);
}
bool Exists(const std::string& kind, const std::string& id) {
  auto it = Kinds().find(kind);
  return it != Kinds().end() && it->second(id);
}
bool HasKind(const std::string& kind) { return Kinds().count(kind) > 0; }
}  // namespace Assets

namespace Layers {
int Index(const std::string& name) {
  auto& n = LayerNames();
  for (size_t i = 0; i < n.size(); ++i)
    if (n[i] == name) return static_cast<int>(i);
  return -1;
}
const std::string& Name(int index) {
  static const std::string none;
  auto& n = LayerNames();
  return index >= 0 && index < static_cast<int>(n.size()) ? n[index] : none;
}
void SetNames(const std::vector<std::string>& names) {
  Table().names = names;
  Table().known = true;
  Table().root.clear();
}
void Forget() { Table() = LayerTable{}; }
}  // namespace Layers

}  // namespace platform
