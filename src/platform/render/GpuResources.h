#pragma once
// GL objects behind meshes, textures and instance lists, made on first use,
// uploaded again when their source changes, and freed when unused for a
// while (or all at once at shutdown). Needs the GL context current.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/Mesh.h"
#include "platform/render/Textures.h"

namespace platform::gl {

struct GpuMesh {
  unsigned vao = 0, vbo = 0, ibo = 0;
  int indexCount = 0;
  unsigned version = 0;
  long lastUsed = 0;
  bool valid = false;
};

struct GpuInstances {
  unsigned vao = 0, instanceVbo = 0;
  size_t capacity = 0;  // instances the buffer holds
  int count = 0;
  uint64_t meshSerial = 0;
  unsigned meshVbo = 0;  // the vertex buffer the array was set up with
  unsigned version = 0;
  long lastUsed = 0;
};

struct GpuTexture {
  unsigned id = 0;
  long lastUsed = 0;
};

// One instance as the shader reads it.
struct InstanceData {
  glm::mat4 model;
  float color[4];
};

class GpuResources {
 public:
  void BeginFrame(long frame) { frame_ = frame; }
  // Null when the mesh cannot be drawn (inconsistent data is reported once).
  const GpuMesh* mesh(const Mesh& m);
  // Instances of `m` for the list `key`; `build` fills the data when it changed.
  template <class Fill>
  const GpuInstances* instances(uint64_t key, const Mesh& m, unsigned version, int count, Fill fill) {
    const GpuMesh* gm = mesh(m);
    if (!gm) return nullptr;
    GpuInstances& gi = instances_[key];
    gi.lastUsed = frame_;
    bool meshChanged = gi.meshSerial != m.serial() || gi.meshVbo != gm->vbo;
    if (gi.vao && !meshChanged && gi.version == version && gi.count == count) return &gi;
    scratch_.resize(static_cast<size_t>(count));
    fill(scratch_.data());
    uploadInstances(gi, *gm, meshChanged);
    gi.meshSerial = m.serial();
    gi.meshVbo = gm->vbo;
    gi.version = version;
    gi.count = count;
    return &gi;
  }
  // The texture's GL name; `fallback` when it is null.
  unsigned texture(const Texture* t, unsigned fallback);
  unsigned makeTexture(const Image& image, TextureOptions options);

  void Prune(long olderThan);  // frees what has not been used since that frame
  void Clear();                // frees everything

 private:
  void uploadInstances(GpuInstances& gi, const GpuMesh& gm, bool rebind);
  void oneInstanceLayout();
  unsigned oneInstance_ = 0;  // a single unused instance for plain meshes (see mesh())
  std::unordered_map<uint64_t, GpuMesh> meshes_;
  std::unordered_map<uint64_t, GpuInstances> instances_;
  std::unordered_map<uint64_t, GpuTexture> textures_;
  std::vector<InstanceData> scratch_;
  long frame_ = 0;
};

}  // namespace platform::gl
