#pragma once
// Meshes by id: those content code adds, and the primitive names
// ("box", "sphere", ... see Primitives.h), built on first use. The "mesh"
// asset kind asks here, so scene files may only name meshes that exist when
// the scene loads (add them at start-up).
#include <memory>
#include <string>

#include "platform/core/Fields.h"
#include "platform/render/Mesh.h"

namespace platform {

struct MeshKind {
  static constexpr const char* name = "mesh";
};
using MeshRef = AssetRef<MeshKind>;

namespace Meshes {
// Adds (or replaces) a mesh; null, with an error naming the id, when the data is inconsistent.
std::shared_ptr<Mesh> Add(const std::string& id, MeshData data);
std::shared_ptr<Mesh> Get(const std::string& id);  // null when unknown
inline std::shared_ptr<Mesh> Get(const MeshRef& ref) { return Get(ref.id); }
bool Exists(const std::string& id);
void Remove(const std::string& id);
void Clear();  // every added mesh (tests); primitives are rebuilt on use
}  // namespace Meshes

}  // namespace platform
