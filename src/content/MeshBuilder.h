#pragma once
// Low-poly primitives appended into one MeshData. Every vertex gets a
// position, normal, uv and colour, so the four arrays stay the same length.
#include <glm/mat4x4.hpp>

#include "platform/render/MeshData.h"

namespace content {

using platform::Color;
using platform::MeshData;
using platform::Quaternion;
using platform::Vector2;
using platform::Vector3;

enum BoxFace : unsigned {
  kFacePlusX = 1,
  kFaceMinusX = 2,
  kFaceTop = 4,
  kFaceBottom = 8,
  kFacePlusZ = 16,
  kFaceMinusZ = 32,
  kAllFaces = 63,
};

class MeshBuilder {
 public:
  MeshData mesh;

  uint32_t vertex(Vector3 p, Vector3 n, Vector2 uv, Color c);
  // Wound so its front is the side its vertex normals face.
  void triangle(uint32_t a, uint32_t b, uint32_t c);
  // A flat quad p0..p3 in order round its edge; its front is cross(p1 - p0, p3 - p0).
  void quad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Color c, Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1});
  // Axis-aligned box (before `rotation`) centred at `center`, with the faces
  // in `faces` (BoxFace bits): a face another part always covers only costs vertices.
  void box(Vector3 center, Vector3 size, Color c, Quaternion rotation = Quaternion(1, 0, 0, 0),
           unsigned faces = kAllFaces);
  // A round bar from a to b; caps close both ends.
  void cylinder(Vector3 a, Vector3 b, float radius, int segments, Color c, bool caps = true);
  // A tapered bar: radius ra at a, rb at b.
  void cone(Vector3 a, Vector3 b, float ra, float rb, int segments, Color c, bool caps = true);
  void sphere(Vector3 center, Vector3 radii, int rings, int segments, Color c);
  // A flat ring (or disc when inner is 0) in the xz plane facing up.
  void ring(Vector3 center, float inner, float outer, int segments, Color c, float fromDeg = 0, float toDeg = 360);
  // A flat strip along the ground from a to b, `width` wide, facing up.
  void groundStrip(Vector3 a, Vector3 b, float width, Color c);

  void append(const MeshData& other, const glm::mat4& transform);
  size_t vertexCount() const { return mesh.positions.size(); }
};

// Every array the same length and every index in range.
bool IsConsistent(const MeshData& m);
// Paints every vertex; keeps alpha of `c`.
void Recolor(MeshData& m, Color c);

}  // namespace content
