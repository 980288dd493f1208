#pragma once
// A draw list flattened for the GPU: triangles in pixels (origin top left)
// with texture coordinates and colour, in batches that share a texture and a
// clip. Text becomes glyph quads on the font atlas, rotation turns the
// corners, so a renderer only uploads and draws.
#include <string>
#include <vector>

#include "platform/ui/DrawList.h"

namespace platform::ui {

struct UiVertex {
  Vector2 position;  // pixels, origin top left
  Vector2 uv;        // origin top left of the picture
  Color color;
};

struct UiBatch {
  std::string texture;  // as in the commands: an asset id, a built-in "@..." id, or empty (white)
  bool clipped = false;
  Rect clip;            // pixels, origin top left
  size_t first = 0, count = 0;  // vertices, three per triangle
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<UiBatch> batches;
};

void BuildUiMesh(const DrawList& list, UiMesh* out);

}  // namespace platform::ui
