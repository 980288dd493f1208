#pragma once
// Opaque mesh draws grouped for instancing: every renderer showing the same
// mesh in the same material goes to the GPU in one call. A match's players
// share their body-part meshes per kit, so twenty figures of fifteen parts
// cost fifteen calls per kit instead of three hundred; software GL pays for
// each call on the one thread that shades vertices and bins triangles.
#include <cstdint>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {

struct BatchEntry {
  const Mesh* mesh;
  const Material* material;
  float distance;  // from the eye
  uint32_t item;   // the caller's own index
  bool alone = false;  // a batch of its own (an unevenly scaled part, whose normals need its own matrix)
  uint32_t slot = 0;
};

struct DrawBatch {
  uint32_t begin, end;  // its members: a range of the grouped entries, near to far
  uint32_t slot;        // which of its mesh's materials (batches of one mesh differ in it)
  float distance;       // of its nearest member
};

class DrawBatches {
 public:
  // Reorders `entries` so each batch's members sit together and fills the
  // batches, near to far by their nearest member (hidden pixels then fail
  // the depth test before shading). Ties keep the entries' order.
  void Group(std::vector<BatchEntry>& entries);
  const std::vector<DrawBatch>& batches() const { return batches_; }

 private:
  std::vector<DrawBatch> batches_;
  std::vector<const Material*> materials_;  // scratch: kept so a frame allocates nothing once grown
};

}  // namespace platform
