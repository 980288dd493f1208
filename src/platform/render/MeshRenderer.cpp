/*
 * Decides which mesh a renderer draws. Both components hand their MeshRef to a MeshSource, where a
 * mesh of its own comes before the one named by id.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace platform {

REGISTER_COMPONENT(MeshRenderer) {
  r.field("mesh", &MeshRenderer::mesh).field("material", &MeshRenderer::material).field("color", &MeshRenderer::color);
}
REGISTER_COMPONENT(InstancedMeshRenderer) {
  r.field("mesh", &InstancedMeshRenderer::mesh).field("material", &InstancedMeshRenderer::material);
}

uint64_t InstancedMeshRenderer::NextSerial() {
  static uint64_t next = 1;
  return next++;
}

Mesh* MeshSource::resolve(const MeshRef& mesh, const std::string& owner) {
  if (own_) return own_.get();
  if (mesh.id.empty()) return nullptr;
  // Looks the id up again when it changes or while nothing was found, so a mesh added later is
  // picked up. The error appears once per id.
  if (!shared_ || sharedId_ != mesh.id) {
    shared_ = Meshes::Get(mesh.id);
    sharedId_ = mesh.id;
    if (!shared_ && reported_.insert(mesh.id).second)
      Debug::LogError("MeshRenderer on \"" + owner + "\": no mesh \"" + mesh.id + "\"");
  }
  return shared_.get();
}

// Copies the resolved mesh, or starts an empty one, on the first call. From then on the copy is
// what resolve returns, so changing the id has no effect. A mesh given through SetMesh is returned
// itself, uncopied.
Mesh* MeshSource::EditableMesh(const MeshRef& mesh, const std::string& owner) {
  if (!own_) {
    Mesh* from = resolve(mesh, owner);
    own_ = std::make_shared<Mesh>(from ? from->data() : MeshData{}, from ? from->name() + " (copy)" : "");
  }
  return own_.get();
}

Mesh* MeshRenderer::sharedMesh() { return source_.resolve(mesh, gameObject() ? gameObject()->name : ""); }
Mesh* MeshRenderer::EditableMesh() { return source_.EditableMesh(mesh, gameObject() ? gameObject()->name : ""); }
Mesh* InstancedMeshRenderer::sharedMesh() { return source_.resolve(mesh, gameObject() ? gameObject()->name : ""); }
Mesh* InstancedMeshRenderer::sharedFarMesh() {
  // With no far distance the id is not looked up, so a wrong one is not reported.
  return farDistance > 0 ? farSource_.resolve(farMesh, gameObject() ? gameObject()->name : "") : nullptr;
}

}  // namespace platform
