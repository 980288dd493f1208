/*
 * Generates indexed triangle meshes through a local Builder that holds the mesh while it grows. A
 * shape first appends vertices, then joins them by the indices it got back, and at the end moves
 * the finished mesh out. Winding is settled in one place, from the vertex normals, so shapes may
 * list corners in either direction but must give correct normals. Sphere and capsule share one
 * ring generator, and the plane is a grid of one cell.
 */
#include "platform/render/Primitives.h"

#include <cmath>
#include <cstdio>

namespace platform::Primitives {
namespace {
constexpr float kPi = 3.14159265358979f;

struct Builder {
  MeshData m;
  // The four arrays grow together, so one index addresses a vertex in all of them. The returned
  // index is what triangles refer to.
  uint32_t vertex(Vector3 p, Vector3 n, Vector2 uv) {
    m.positions.push_back(p);
    m.normals.push_back(n);
    m.uvs.push_back(uv);
    m.colors.push_back(Color{});
    return static_cast<uint32_t>(m.positions.size() - 1);
  }
  // Wound so that cross(b - a, c - a) faces the way the vertex normals do.
  void triangle(uint32_t a, uint32_t b, uint32_t c) {
    const auto& p = m.positions;
    Vector3 g = glm::cross(p[b] - p[a], p[c] - p[a]);
    // The sum of the three normals stands for the outward side; a negative dot product means the
    // corners run the other way, and swapping two of them reverses the winding.
    if (glm::dot(g, m.normals[a] + m.normals[b] + m.normals[c]) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
  }
  // Corners must follow the outline in order, since the split runs along the diagonal from a to c.
  void quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // Rows of (segments + 1) vertices from `first`, joined ring to ring.
  void strip(uint32_t first, int rows, int segments) {
    for (int i = 0; i + 1 < rows; ++i)
      for (int j = 0; j < segments; ++j) {
        // The stride is segments + 1 because each ring repeats its first position at the end with
        // u = 1. With 18 segments, vertex j = 2 of row 1 is first + 21, and c lies 19 further on.
        uint32_t a = first + i * (segments + 1) + j, b = a + 1;
        uint32_t c = a + (segments + 1), d = c + 1;
        // Skip the zero-area halves at the poles.
        if (glm::length(m.positions[a] - m.positions[b]) > 1e-7f) triangle(a, b, d);
        if (glm::length(m.positions[c] - m.positions[d]) > 1e-7f) triangle(a, d, c);
      }
  }
};

// Latitude-longitude rings; the upper half raised by `lift`, the lower lowered by it.
MeshData Rounded(float radius, float lift, int rings, int segments) {
  // An odd count is raised to the next even one, so that ring rings / 2 falls exactly on the
  // equator: 5 becomes 6.
  rings = std::max(2, rings + rings % 2);
  segments = std::max(3, segments);
  Builder b;
  float total = 2 * (radius + lift);
  for (int i = 0; i <= rings; ++i) {
    // The equator ring is emitted twice for a capsule so each half keeps its own offset.
    for (int pass = 0; pass < (lift > 0 && i == rings / 2 ? 2 : 1); ++pass) {
      float theta = kPi * i / rings;
      float y = std::cos(theta), s = std::sin(theta);
      float offset = (i < rings / 2 || (i == rings / 2 && pass == 0)) ? lift : -lift;
      for (int j = 0; j <= segments; ++j) {
        float phi = 2 * kPi * j / segments;
        Vector3 n(s * std::cos(phi), y, s * std::sin(phi));
        Vector3 p = n * radius + Vector3(0, offset, 0);
        // Here v follows height rather than angle: the top, at y = total / 2, gets 0 and the
        // bottom gets 1.
        b.vertex(p, n, {static_cast<float>(j) / segments, 0.5f - p.y / total});
      }
    }
  }
  // The doubled equator adds a row, and the strip between its two copies forms the capsule's
  // straight wall. With 12 rings that is 14 rows, against 13 for a sphere.
  b.strip(0, rings + 1 + (lift > 0 ? 1 : 0), segments);
  // A member of a local is not moved implicitly on return, so without std::move the mesh would be
  // copied.
  return std::move(b.m);
}
}  // namespace

MeshData Box(Vector3 size) {
  Builder b;
  Vector3 h = size * 0.5f;
  const Vector3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vector3& n : normals) {
    // Two axes across the face.
    Vector3 u = std::fabs(n.y) > 0.5f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
    Vector3 v = glm::cross(n, u);
    uint32_t base = static_cast<uint32_t>(b.m.positions.size());
    const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    // The bracket yields a corner with each component at 1 or -1, which h scales to half the size.
    // Each face has its own four vertices so its normals stay flat.
    for (auto& c : corners) b.vertex((n + u * c[0] + v * c[1]) * h, n, {(c[0] + 1) / 2, (1 - c[1]) / 2});
    b.quad(base, base + 1, base + 2, base + 3);
  }
  return std::move(b.m);
}

MeshData Sphere(float radius, int rings, int segments) { return Rounded(radius, 0, rings, segments); }

MeshData Capsule(float radius, float height, int rings, int segments) {
  // A height below the diameter leaves no straight part, and the result is a plain sphere of the
  // given radius. Radius 0.5 and height 2 give a lift of 0.5.
  return Rounded(radius, std::max(0.0f, height / 2 - radius), rings, segments);
}

MeshData Cylinder(float radius, float height, int segments) {
  segments = std::max(3, segments);
  Builder b;
  float h = height / 2;
  for (int row = 0; row < 2; ++row)
    for (int j = 0; j <= segments; ++j) {
      float phi = 2 * kPi * j / segments;
      Vector3 n(std::cos(phi), 0, std::sin(phi));
      b.vertex(n * radius + Vector3(0, row == 0 ? h : -h, 0), n, {static_cast<float>(j) / segments, row == 0 ? 0.f : 1.f});
    }
  b.strip(0, 2, segments);
  for (int cap = 0; cap < 2; ++cap) {
    Vector3 n(0, cap == 0 ? 1 : -1, 0);
    // The caps get vertices of their own, because the rim needs the cap's normal here and the
    // wall's normal on the side.
    uint32_t centre = b.vertex(n * h, n, {0.5f, 0.5f});
    uint32_t first = static_cast<uint32_t>(b.m.positions.size());
    for (int j = 0; j < segments; ++j) {
      float phi = 2 * kPi * j / segments;
      Vector3 d(std::cos(phi), 0, std::sin(phi));
      b.vertex(d * radius + n * h, n, {0.5f + d.x / 2, 0.5f - d.z / 2});
    }
    // The modulo closes the fan on the first rim vertex; with 18 segments the last triangle uses
    // rim vertices 17 and 0.
    for (int j = 0; j < segments; ++j) b.triangle(centre, first + j, first + (j + 1) % segments);
  }
  return std::move(b.m);
}

MeshData Grid(int cellsX, int cellsZ, Vector2 size) {
  cellsX = std::max(1, cellsX);
  cellsZ = std::max(1, cellsZ);
  Builder b;
  for (int z = 0; z <= cellsZ; ++z)
    for (int x = 0; x <= cellsX; ++x) {
      float u = static_cast<float>(x) / cellsX, v = static_cast<float>(z) / cellsZ;
      b.vertex({(u - 0.5f) * size.x, 0, (v - 0.5f) * size.y}, {0, 1, 0}, {u, 1 - v});
    }
  for (int z = 0; z < cellsZ; ++z)
    for (int x = 0; x < cellsX; ++x) {
      // A row holds cellsX + 1 vertices. With 10 cells across, cell (2, 1) has a = 13 and its
      // corners are 13, 14, 25 and 24.
      uint32_t a = z * (cellsX + 1) + x;
      b.quad(a, a + 1, a + cellsX + 2, a + cellsX + 1);
    }
  return std::move(b.m);
}

MeshData Plane(Vector2 size) { return Grid(1, 1, size); }

MeshData Quad(Vector2 size) {
  Builder b;
  Vector3 n(0, 0, -1);
  uint32_t a = b.vertex({-size.x / 2, -size.y / 2, 0}, n, {0, 1});
  uint32_t c = b.vertex({size.x / 2, -size.y / 2, 0}, n, {1, 1});
  uint32_t d = b.vertex({size.x / 2, size.y / 2, 0}, n, {1, 0});
  uint32_t e = b.vertex({-size.x / 2, size.y / 2, 0}, n, {0, 0});
  b.quad(a, c, d, e);
  return std::move(b.m);
}

bool ByName(const std::string& name, MeshData* out) {
  if (name == "box") *out = Box();
  else if (name == "sphere") *out = Sphere();
  else if (name == "capsule") *out = Capsule();
  else if (name == "cylinder") *out = Cylinder();
  else if (name == "plane") *out = Plane();
  else if (name == "quad") *out = Quad();
  else if (name == "grid") *out = Grid(10, 10);
  else if (name.starts_with("grid:")) {
    int w = 0, h = 0;
    char tail = 0;
    // The trailing %c catches leftovers: "4x5" converts two fields, "4x5z" three, which is
    // refused. On refusal *out is left untouched.
    if (std::sscanf(name.c_str() + 5, "%dx%d%c", &w, &h, &tail) != 2 || w < 1 || h < 1 || w > 1000 || h > 1000)
      return false;
    *out = Grid(w, h);
  } else {
    return false;
  }
  return true;
}

}  // namespace platform::Primitives
