#pragma once
// Shapes built in code, every one centred on the origin with normals, uvs
// and white vertex colours:
//   box       1 x 1 x 1
//   sphere    radius 0.5
//   capsule   radius 0.5, 2 tall along y
//   cylinder  radius 0.5, 2 tall along y, capped
//   plane     1 x 1 in xz, facing +y
//   quad      1 x 1 in xy, facing -z (toward a camera looking along +z)
//   grid      plane of 10 x 10 cells; "grid:WxH" for W x H cells
#include <string>

#include "platform/render/MeshData.h"

namespace platform::Primitives {
MeshData Box(Vector3 size = Vector3(1));
MeshData Sphere(float radius = 0.5f, int rings = 12, int segments = 18);
MeshData Capsule(float radius = 0.5f, float height = 2, int rings = 12, int segments = 18);
MeshData Cylinder(float radius = 0.5f, float height = 2, int segments = 18);
MeshData Plane(Vector2 size = Vector2(1));
MeshData Quad(Vector2 size = Vector2(1));
MeshData Grid(int cellsX, int cellsZ, Vector2 size = Vector2(1));
// By the names above; false for any other name.
bool ByName(const std::string& name, MeshData* out);
}  // namespace platform::Primitives
