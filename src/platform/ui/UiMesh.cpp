/*
 * Walks the draw commands in order and expands each visible one into loose triangles, six vertices
 * per picture or glyph. Only the last batch can grow: a command that differs from it in texture or
 * clip opens a new one, so painting order survives.
 */
#include "platform/ui/UiMesh.h"

#include <cmath>

#include "platform/ui/Font.h"

namespace platform::ui {
namespace {

// Unturned by default. At 90 degrees c is 0 and s is 1, so an offset of (10, 0) becomes (0, 10):
// right turns to below.
struct Turn {
  Vector2 centre{0};
  float c = 1, s = 0;
  Vector2 operator()(Vector2 p) const {
    Vector2 d = p - centre;
    return centre + Vector2(d.x * c - d.y * s, d.x * s + d.y * c);  // y down: clockwise
  }
};

void Quad(UiMesh& m, Rect r, Rect uv, Color col, const Turn& turn) {
  Vector2 p[4] = {turn({r.x, r.y}), turn({r.x + r.width, r.y}), turn({r.x + r.width, r.y + r.height}),
                  turn({r.x, r.y + r.height})};
  Vector2 t[4] = {{uv.x, uv.y}, {uv.x + uv.width, uv.y}, {uv.x + uv.width, uv.y + uv.height}, {uv.x, uv.y + uv.height}};
  for (int i : {0, 1, 2, 0, 2, 3}) m.vertices.push_back({p[i], t[i], col});
}

// A flat rect passes here, since text may still lay out glyphs from it.
bool Visible(const DrawCommand& c) {
  if (c.color.a <= 0) return false;
  if (c.clipped && (c.clip.width <= 0 || c.clip.height <= 0)) return false;
  return std::isfinite(c.rect.x) && std::isfinite(c.rect.y) && std::isfinite(c.rect.width) &&
         std::isfinite(c.rect.height) && std::isfinite(c.rotation);
}

}  // namespace

void BuildUiMesh(const DrawList& list, UiMesh* out) {
  out->vertices.clear();
  out->batches.clear();
  for (const DrawCommand& c : list.commands) {
    if (!Visible(c)) continue;
    std::string texture = c.kind == DrawKind::Text ? Fonts::kAtlasId : c.texture;
    UiBatch* b = out->batches.empty() ? nullptr : &out->batches.back();
    // Clip rects count only when both are clipped.
    if (!b || b->texture != texture || b->clipped != c.clipped || (c.clipped && b->clip != c.clip)) {
      out->batches.push_back({texture, c.clipped, c.clip, out->vertices.size(), 0});
      b = &out->batches.back();
    }
    Turn turn;
    turn.centre = {c.rect.x + c.rect.width / 2, c.rect.y + c.rect.height / 2};
    if (c.rotation != 0) {
      turn.c = std::cos(c.rotation * kDeg2Rad);
      turn.s = std::sin(c.rotation * kDeg2Rad);
    }
    if (c.kind == DrawKind::Text) {
      // Glyphs turn about the command's centre, so the text turns as one block.
      for (const GlyphQuad& g : Fonts::Layout(c).quads) Quad(*out, g.screen, g.uv, c.color, turn);
    } else if (c.rect.width > 0 && c.rect.height > 0) {
      Quad(*out, c.rect, c.uv, c.color, turn);
    }
    b->count = out->vertices.size() - b->first;
  }
  // Text without glyphs or a flat picture may have opened a batch and added nothing.
  std::erase_if(out->batches, [](const UiBatch& b) { return b.count == 0; });
}

}  // namespace platform::ui
