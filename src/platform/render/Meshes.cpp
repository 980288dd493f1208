/*
 * Keeps meshes by id in a table held by the EngineContext. Get falls back to the primitives and
 * stores what it builds, so later calls share one Mesh.
 */
#include "platform/render/Meshes.h"

#include <map>

#include "platform/core/Assets.h"
#include "platform/core/Debug.h"
#include "platform/core/EngineContext.h"
#include "platform/render/Primitives.h"

namespace platform::Meshes {
namespace {
struct MeshTable {
  std::map<std::string, std::shared_ptr<Mesh>> meshes;
};
std::map<std::string, std::shared_ptr<Mesh>>& Table() { return EngineContext::Get().state<MeshTable>().meshes; }
// The constant exists so that its initialiser runs and registers the "mesh" kind during static
// initialisation.
const bool kRegistered = [] {
  Assets::RegisterKind("mesh", [](const std::string& id) { return Exists(id); });
  return true;
}();
}  // namespace

std::shared_ptr<Mesh> Add(const std::string& id, MeshData data) {
  std::string why;
  // Checked before the table is touched, so refused data leaves an existing mesh as it was and
  // adds no empty entry.
  if (!IsValidMesh(data, &why)) {
    Debug::LogError("Meshes: mesh \"" + id + "\" refused: " + why);
    return nullptr;
  }
  // An id given again changes the mesh in place, so whatever already draws it
  // shows the new one (a kit changed in the menu).
  std::shared_ptr<Mesh>& slot = Table()[id];
  if (slot) {
    slot->SetData(std::move(data));
    return slot;
  }
  slot = std::make_shared<Mesh>(std::move(data), id);
  return slot;
}

std::shared_ptr<Mesh> Get(const std::string& id) {
  auto& t = Table();
  auto it = t.find(id);
  if (it != t.end()) return it->second;
  MeshData data;
  if (!Primitives::ByName(id, &data)) return nullptr;
  auto mesh = std::make_shared<Mesh>(std::move(data), id);
  t[id] = mesh;
  return mesh;
}

bool Exists(const std::string& id) {
  MeshData unused;
  // For an id not in the table this builds the primitive and throws it away.
  return Table().count(id) > 0 || Primitives::ByName(id, &unused);
}

// Drops only the table's reference; whoever still holds the pointer keeps the mesh alive.
void Remove(const std::string& id) { Table().erase(id); }
void Clear() { Table().clear(); }

}  // namespace platform::Meshes
