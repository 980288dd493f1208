#pragma once
// Drawing a mesh at an object:
//   auto* r = go->AddComponent<MeshRenderer>();
//   r->mesh.id = "box";                       // a registry id or primitive name
//   r->material.color = {0.9f, 0.1f, 0.1f, 1};
//   r->color = kitColour;                     // this object's tint on top of the material
// and many copies of one mesh in one draw call with InstancedMeshRenderer.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Material.h"
#include "platform/render/Meshes.h"

namespace platform {

// What mesh a renderer shows: one made in code (SetMesh, or its own editable
// copy) before the id in `mesh`.
class MeshSource {
 public:
  void SetMesh(std::shared_ptr<Mesh> m) { own_ = std::move(m); }
  // The mesh drawn; null (with one error per id) when the id names nothing.
  Mesh* resolve(const MeshRef& ref, const std::string& owner);
  // This renderer's own copy, made on first call: rewrite its vertices
  // without touching the shared mesh.
  Mesh* EditableMesh(const MeshRef& ref, const std::string& owner);

 private:
  std::shared_ptr<Mesh> own_;
  std::shared_ptr<Mesh> shared_;
  std::string sharedId_;
  std::set<std::string> reported_;
};

class MeshRenderer final : public Component {
 public:
  MeshRef mesh;  // a registry id or primitive name
  Material material;
  Color color;  // per object: multiplies the material's colour

  void SetMesh(std::shared_ptr<Mesh> m) { source_.SetMesh(std::move(m)); }
  Mesh* sharedMesh();
  Mesh* EditableMesh();

 private:
  MeshSource source_;
};

struct MeshInstance {
  Vector3 position{0};  // in the object's own space
  Quaternion rotation{1, 0, 0, 0};
  Vector3 scale{1};
  Color color;  // multiplies the material's colour
};

class InstancedMeshRenderer final : public Component {
 public:
  MeshRef mesh;
  Material material;
  // Instances farther than farDistance from the eye show farMesh instead, a
  // plainer one (0 or no far mesh: every instance shows `mesh`). Set by the
  // code that fills the instances, not by scene files: a drawing choice that
  // stays out of the scene's fields and the dump.
  MeshRef farMesh;
  float farDistance = 0;

  void SetMesh(std::shared_ptr<Mesh> m) { source_.SetMesh(std::move(m)); }
  void SetFarMesh(std::shared_ptr<Mesh> m) { farSource_.SetMesh(std::move(m)); }
  Mesh* sharedMesh();
  Mesh* sharedFarMesh();  // null when there is none

  const std::vector<MeshInstance>& instances() const { return instances_; }
  // Write access; the renderer uploads the instances again this frame.
  std::vector<MeshInstance>& EditInstances() {
    ++version_;
    return instances_;
  }
  void SetInstances(std::vector<MeshInstance> all) {
    instances_ = std::move(all);
    ++version_;
  }
  unsigned instancesVersion() const { return version_; }
  uint64_t serial() const { return serial_; }  // unique for the life of the process

 private:
  MeshSource source_, farSource_;
  std::vector<MeshInstance> instances_;
  unsigned version_ = 1;
  uint64_t serial_ = NextSerial();
  static uint64_t NextSerial();
};

}  // namespace platform
