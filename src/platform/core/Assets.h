#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Asset kinds ("texture", "audio", "anim") are owned by the modules that load
// them; scene loading asks here whether an id exists.
namespace Assets {
void RegisterKind(const std::string& kind, std::function<bool(const std::string& id)> exists);
bool Exists(const std::string& kind, const std::string& id);
bool HasKind(const std::string& kind);
}  // namespace Assets

// Collision layers by name, from the asset root's physics.json; physics owns
// which pairs meet.
namespace Layers {
int Index(const std::string& name);  // -1 when unknown
const std::string& Name(int index);
void SetNames(const std::vector<std::string>& names);
void Forget();  // read the file again on the next look-up (a new asset root)
}  // namespace Layers

}  // namespace platform
