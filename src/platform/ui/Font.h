#pragma once
// UI text: DejaVu Sans (regular and bold) rasterised with stb_truetype at the
// exact pixel size asked, into one glyph atlas the renderer uploads. Glyphs
// are added on first use, so any UTF-8 text the font covers can be shown.
#include <string>
#include <vector>

#include "platform/math/Math.h"
#include "platform/render/MeshData.h"
#include "platform/ui/DrawList.h"

namespace platform::ui {

// One glyph on the screen: where (pixels, top-left origin) and which part of
// the atlas (0..1, top-left origin).
struct GlyphQuad {
  Rect screen;
  Rect uv;
};

struct TextLayout {
  std::vector<GlyphQuad> quads;
  Vector2 size{0};  // the laid-out block's width and height in pixels
  int lines = 0;
};

namespace Fonts {
// The built-in texture id of the atlas in draw commands and BuiltinTextures.
inline constexpr const char* kAtlasId = "@font";

// Loads both faces from <assetRoot>/fonts (else the system's DejaVu). False
// with a message naming the file when neither is there; text then draws nothing.
bool Load(std::string* error = nullptr);
bool loaded();

// Lays out a text command inside its rect: lines at '\n', word wrap when
// the command asks, alignment by its anchor; glyph origins on whole pixels.
TextLayout Layout(const DrawCommand& text);
Vector2 Measure(const std::string& text, int fontSize, bool bold = false, float wrapWidth = 0);
float LineHeight(int fontSize, bool bold = false);

// The atlas (white, coverage in alpha; rows from the top) and a number that
// changes whenever it does, so the renderer knows when to upload it again.
const ::platform::Image& Atlas();
int AtlasVersion();
void Clear();  // drops every glyph (tests)
}  // namespace Fonts

// UTF-8 to code points; a malformed byte becomes U+FFFD and decoding goes on.
std::vector<char32_t> DecodeUtf8(const std::string& s);

}  // namespace platform::ui
