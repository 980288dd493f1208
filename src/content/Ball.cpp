#include "content/Ball.h"

#include <cmath>

#include "content/MeshBuilder.h"
#include "content/Palette.h"

namespace content {

platform::MeshData BuildBall(float radius) {
  MeshBuilder b;
  b.sphere({0, 0, 0}, {radius, radius, radius}, 10, 16, Rgb(255, 255, 255));
  // The twelve patch centres are an icosahedron's corners.
  const float g = 1.618034f;
  const Vector3 corners[12] = {{-1, g, 0}, {1, g, 0}, {-1, -g, 0}, {1, -g, 0}, {0, -1, g}, {0, 1, g},
                               {0, -1, -g}, {0, 1, -g}, {g, 0, -1}, {g, 0, 1}, {-g, 0, -1}, {-g, 0, 1}};
  for (size_t i = 0; i < b.mesh.positions.size(); ++i) {
    Vector3 d = glm::normalize(b.mesh.positions[i]);
    for (const Vector3& c : corners)
      if (glm::dot(d, glm::normalize(c)) > 0.93f) b.mesh.colors[i] = Rgb(25, 25, 30);
  }
  return std::move(b.mesh);
}

platform::MeshData BuildHighlightRing() {
  MeshBuilder b;
  b.ring({0, 0, 0}, 0.62f, 0.85f, 32, Rgb(255, 230, 0, 220));
  // A small wedge showing the facing would turn with the ring; the ring alone keeps it simple.
  return std::move(b.mesh);
}

}  // namespace content
