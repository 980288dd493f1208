#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

// Plain mesh data built in code (primitives, the player model, the pitch).
// The renderer uploads it; content code never sees GL.
struct MeshData {
  std::vector<Vector3> positions;
  std::vector<Vector3> normals;
  std::vector<Vector2> uvs;       // may be empty
  std::vector<Color> colors;      // per vertex, may be empty
  std::vector<uint32_t> indices;  // triangles
};

// An RGBA8 picture built in code (flags, kits, UI art) or read from a PNG.
struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows from the top
  void resize(int w, int h) {
    width = w;
    height = h;
    rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  }
  void set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    p[0] = static_cast<uint8_t>(Clamp01(c.r) * 255 + 0.5f);
    p[1] = static_cast<uint8_t>(Clamp01(c.g) * 255 + 0.5f);
    p[2] = static_cast<uint8_t>(Clamp01(c.b) * 255 + 0.5f);
    p[3] = static_cast<uint8_t>(Clamp01(c.a) * 255 + 0.5f);
  }
};

}  // namespace platform
