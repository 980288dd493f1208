#include "platform/core/Assets.h"

#include <map>
#include <vector>

namespace platform {
namespace {
std::map<std::string, std::function<bool(const std::string&)>>& Kinds() {
  static std::map<std::string, std::function<bool(const std::string&)>> kinds;
  return kinds;
}
std::vector<std::string>& LayerNames() {
  static std::vector<std::string> names = {"Default", "TransparentFX", "Ignore Raycast", "Ball",       "Water", "UI",
                                           "Players", "Triggers",      "Keepers",        "Net", "NetContact"};
  return names;
}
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
void SetNames(const std::vector<std::string>& names) { LayerNames() = names; }
}  // namespace Layers

}  // namespace platform
