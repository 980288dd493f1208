#pragma once
// A mesh the renderer draws: plain MeshData with a version the renderer
// watches, so a component may rewrite vertices every step (the goal nets).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/render/MeshData.h"

namespace platform {

struct Bounds {
  Vector3 center{0};
  float radius = 0;  // a sphere round every vertex
};

class Mesh {
 public:
  Mesh() : Mesh(MeshData{}) {}
  explicit Mesh(MeshData data, std::string name = "");

  const std::string& name() const { return name_; }
  const MeshData& data() const { return data_; }
  const std::vector<Vector3>& vertices() const { return data_.positions; }
  const std::vector<Vector3>& normals() const { return data_.normals; }

  // Changes: each bumps the version so the renderer uploads the mesh again.
  void SetVertices(const std::vector<Vector3>& positions);  // same count as before
  void SetData(MeshData data);
  MeshData& Edit();  // write freely, the version is already bumped
  // Smooth normals from the triangles (area weighted; front = cross(b - a, c - a)).
  void RecalculateNormals();

  unsigned version() const { return version_; }
  uint64_t serial() const { return serial_; }  // unique per Mesh for the life of the process
  Bounds bounds() const;

 private:
  void changed();
  MeshData data_;
  std::string name_;
  unsigned version_ = 1;
  uint64_t serial_;
  mutable Bounds bounds_;
  mutable unsigned boundsVersion_ = 0;
};

// Every index in range and the optional arrays either empty or one per vertex.
bool IsValidMesh(const MeshData& m, std::string* why = nullptr);

}  // namespace platform
