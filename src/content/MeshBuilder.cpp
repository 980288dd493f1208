/*
 * Builds solids and flat shapes as indexed triangles in one growing mesh. A shape pushes its
 * vertices through vertex(), then joins them by index through triangle(), which settles the
 * winding from the normals already stored, so vertices must exist before a triangle names them.
 * append() is the exception: it copies another mesh's arrays and shifts the indices.
 */
#include "content/MeshBuilder.h"

#include <cmath>
#include <utility>

namespace content {
namespace {
constexpr float kPi = 3.14159265358979f;

// Two unit vectors perpendicular to `axis` and to each other.
void Basis(Vector3 axis, Vector3& u, Vector3& v) {
  // The reference must not be nearly parallel to the axis, or the cross product shrinks towards
  // zero and cannot be normalised. An upright axis such as (0, 1, 0) therefore uses x instead of
  // y.
  Vector3 ref = std::fabs(axis.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(1, 0, 0);
  u = glm::normalize(glm::cross(ref, axis));
  v = glm::cross(axis, u);
}
}  // namespace

uint32_t MeshBuilder::vertex(Vector3 p, Vector3 n, Vector2 uv, Color c) {
  mesh.positions.push_back(p);
  mesh.normals.push_back(n);
  mesh.uvs.push_back(uv);
  mesh.colors.push_back(c);
  return static_cast<uint32_t>(mesh.positions.size() - 1);
}

void MeshBuilder::triangle(uint32_t a, uint32_t b, uint32_t c) {
  // One winding everywhere: cross(b - a, c - a) points to the front, the
  // side the vertex normals face (clockwise seen from the front in the
  // engine's left-handed view).
  const auto& p = mesh.positions;
  Vector3 g = glm::cross(p[b] - p[a], p[c] - p[a]);
  Vector3 n = mesh.normals[a] + mesh.normals[b] + mesh.normals[c];
  // A negative dot means the corners run the wrong way round for their normals, so two are
  // exchanged. Callers may pass either order; a triangle with no area gives 0 and keeps the order
  // it came in.
  if (glm::dot(g, n) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void MeshBuilder::quad(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Color c, Vector2 uv0, Vector2 uv1) {
  Vector3 n = glm::cross(p1 - p0, p3 - p0);
  float len = glm::length(n);
  // Corners that span no area give a zero normal; up stands in for it, since dividing by the
  // length would give NaN.
  n = len > 0 ? n / len : Vector3(0, 1, 0);
  uint32_t a = vertex(p0, n, {uv0.x, uv0.y}, c);
  uint32_t b = vertex(p1, n, {uv1.x, uv0.y}, c);
  uint32_t d = vertex(p2, n, {uv1.x, uv1.y}, c);
  uint32_t e = vertex(p3, n, {uv0.x, uv1.y}, c);
  triangle(a, b, d);
  triangle(a, d, e);
}

void MeshBuilder::box(Vector3 center, Vector3 size, Color c, Quaternion rotation, unsigned faces) {
  Vector3 h = size * 0.5f;
  auto P = [&](float x, float y, float z) { return center + rotation * Vector3(x * h.x, y * h.y, z * h.z); };
  const float f[6][4][3] = {
      {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},      // +x
      {{-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}, {-1, -1, -1}},  // -x
      {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},      // +y
      {{-1, -1, 1}, {-1, -1, -1}, {1, -1, -1}, {1, -1, 1}},  // -y
      {{1, -1, 1}, {1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}},      // +z
      {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}},  // -z
  };
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (int i = 0; i < 6; ++i) {
    // Bit i selects row i of both tables, so their order has to follow BoxFace: kFaceTop is 4,
    // which is 1 << 2, and row 2 is +y.
    if (!(faces & (1u << i))) continue;
    Vector3 n = rotation * normals[i];
    // Corners are not shared between faces, because each face needs its own flat normal: a full
    // box takes 24 vertices.
    uint32_t base = static_cast<uint32_t>(mesh.positions.size());
    for (int k = 0; k < 4; ++k)
      vertex(P(f[i][k][0], f[i][k][1], f[i][k][2]), n, {k == 1 || k == 2 ? 1.f : 0.f, k >= 2 ? 1.f : 0.f}, c);
    triangle(base, base + 1, base + 2);
    triangle(base, base + 2, base + 3);
  }
}

void MeshBuilder::cylinder(Vector3 a, Vector3 b, float radius, int segments, Color c, bool caps) {
  cone(a, b, radius, radius, segments, c, caps);
}

void MeshBuilder::cone(Vector3 a, Vector3 b, float ra, float rb, int segments, Color c, bool caps) {
  Vector3 axis = b - a;
  float len = glm::length(axis);
  if (len <= 0 || segments < 3) return;
  axis /= len;
  Vector3 u, v;
  Basis(axis, u, v);
  uint32_t base = static_cast<uint32_t>(mesh.positions.size());
  // Tilts the side normals towards the narrower end. With ra 2, rb 1 and length 1 the slope is 1,
  // so they lean 45 degrees towards b; a cylinder has slope 0.
  float slope = (ra - rb) / len;
  // One step more than `segments`: the last pair sits on the first but carries s = 1, so the
  // texture does not run backwards across the seam.
  for (int i = 0; i <= segments; ++i) {
    float t = 2 * kPi * i / segments;
    Vector3 dir = u * std::cos(t) + v * std::sin(t);
    Vector3 n = glm::normalize(dir + axis * slope);
    float s = static_cast<float>(i) / segments;
    vertex(a + dir * ra, n, {s, 0}, c);
    vertex(b + dir * rb, n, {s, 1}, c);
  }
  for (int i = 0; i < segments; ++i) {
    uint32_t i0 = base + 2 * i, i1 = i0 + 1, i2 = i0 + 2, i3 = i0 + 3;
    triangle(i0, i1, i2);
    triangle(i2, i1, i3);
  }
  if (!caps) return;
  for (int end = 0; end < 2; ++end) {
    Vector3 centre = end ? b : a;
    float r = end ? rb : ra;
    if (r <= 0) continue;
    Vector3 n = end ? axis : -axis;
    // Caps get vertices of their own because their normals point along the axis, unlike those of
    // the side at the same rim.
    uint32_t mid = vertex(centre, n, {0.5f, 0.5f}, c);
    uint32_t first = static_cast<uint32_t>(mesh.positions.size());
    for (int i = 0; i <= segments; ++i) {
      float t = 2 * kPi * i / segments;
      vertex(centre + (u * std::cos(t) + v * std::sin(t)) * r, n, {0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)}, c);
    }
    for (int i = 0; i < segments; ++i) {
      if (end) triangle(mid, first + i + 1, first + i);
      else triangle(mid, first + i, first + i + 1);
    }
  }
}

void MeshBuilder::sphere(Vector3 center, Vector3 radii, int rings, int segments, Color c) {
  if (rings < 2 || segments < 3) return;
  uint32_t base = static_cast<uint32_t>(mesh.positions.size());
  for (int r = 0; r <= rings; ++r) {
    float phi = kPi * r / rings;  // 0 at the top
    for (int s = 0; s <= segments; ++s) {
      float theta = 2 * kPi * s / segments;
      Vector3 unit(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      // Dividing by the radii, not multiplying, keeps the normal square to a stretched surface.
      // All three radii must be non-zero.
      Vector3 n = glm::normalize(unit / radii);
      vertex(center + unit * radii, n, {static_cast<float>(s) / segments, static_cast<float>(r) / rings}, c);
    }
  }
  uint32_t row = segments + 1;
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segments; ++s) {
      // At the poles a whole row shares one point, so one triangle of each pair there has
      // practically no area.
      uint32_t i0 = base + r * row + s, i1 = i0 + 1, i2 = i0 + row, i3 = i2 + 1;
      triangle(i0, i1, i2);
      triangle(i1, i3, i2);
    }
}

void MeshBuilder::ring(Vector3 center, float inner, float outer, int segments, Color c, float fromDeg, float toDeg) {
  if (segments < 1) return;
  uint32_t base = static_cast<uint32_t>(mesh.positions.size());
  for (int i = 0; i <= segments; ++i) {
    float t = (fromDeg + (toDeg - fromDeg) * i / segments) * platform::kDeg2Rad;
    Vector3 d(std::cos(t), 0, std::sin(t));
    float s = static_cast<float>(i) / segments;
    vertex(center + d * inner, {0, 1, 0}, {s, 0}, c);
    vertex(center + d * outer, {0, 1, 0}, {s, 1}, c);
  }
  for (int i = 0; i < segments; ++i) {
    uint32_t i0 = base + 2 * i, i1 = i0 + 1, i2 = i0 + 2, i3 = i0 + 3;
    triangle(i0, i2, i1);
    triangle(i1, i2, i3);
  }
}

void MeshBuilder::groundStrip(Vector3 a, Vector3 b, float width, Color c) {
  Vector3 d = b - a;
  // Length and side are measured along the ground only, while the ends keep their own heights.
  // Points straight above one another therefore add nothing.
  d.y = 0;
  float len = glm::length(d);
  if (len <= 0) return;
  d /= len;
  Vector3 side(d.z, 0, -d.x);  // to the right of the direction, in a left-handed view from above
  Vector3 h = side * (width * 0.5f);
  uint32_t base = static_cast<uint32_t>(mesh.positions.size());
  vertex(a - h, {0, 1, 0}, {0, 0}, c);
  vertex(a + h, {0, 1, 0}, {1, 0}, c);
  vertex(b + h, {0, 1, 0}, {1, 1}, c);
  vertex(b - h, {0, 1, 0}, {0, 1}, c);
  triangle(base, base + 2, base + 1);
  triangle(base, base + 3, base + 2);
}

void MeshBuilder::append(const MeshData& other, const glm::mat4& m) {
  uint32_t base = static_cast<uint32_t>(mesh.positions.size());
  // The inverse transpose keeps normals perpendicular to their surfaces under uneven scaling, so
  // the matrix must be invertible.
  glm::mat3 nm = glm::transpose(glm::inverse(glm::mat3(m)));
  for (size_t i = 0; i < other.positions.size(); ++i) {
    mesh.positions.push_back(Vector3(m * glm::vec4(other.positions[i], 1)));
    mesh.normals.push_back(i < other.normals.size() ? glm::normalize(nm * other.normals[i]) : Vector3(0, 1, 0));
    mesh.uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vector2(0));
    mesh.colors.push_back(i < other.colors.size() ? other.colors[i] : Color{});
  }
  // Winding is not settled again here, so a mirroring matrix would leave triangles facing against
  // their normals.
  for (uint32_t idx : other.indices) mesh.indices.push_back(base + idx);
}

bool IsConsistent(const MeshData& m) {
  size_t n = m.positions.size();
  // Normals are required, whereas uvs and colours may be left out altogether; an empty mesh
  // passes.
  if (m.normals.size() != n || (!m.uvs.empty() && m.uvs.size() != n) || (!m.colors.empty() && m.colors.size() != n))
    return false;
  if (m.indices.size() % 3) return false;
  for (uint32_t i : m.indices)
    if (i >= n) return false;
  return true;
}

void Recolor(MeshData& m, Color c) { m.colors.assign(m.positions.size(), c); }

}  // namespace content
