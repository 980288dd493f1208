/*
 * Turns UTF-8 text into positioned glyph quads that point into one shared atlas image. Layout
 * decodes the text, breaks it into lines, and asks GetGlyph for each character, which rasterises a
 * glyph on its first use and packs it on a shelf of the atlas. Faces, atlas and glyph cache live
 * together in FontState, held by the engine context. Measuring goes through the same cache, so it
 * too can add glyphs, grow the atlas or start it over.
 */
#include "platform/ui/Font.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <tuple>

#include "platform/core/Debug.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Runtime.h"

namespace platform::ui {
namespace fs = std::filesystem;

std::vector<char32_t> DecodeUtf8(const std::string& s) {
  std::vector<char32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte or
    // an impossible lead.
    int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    // Checked before the loop reads on, so a sequence cut off by the end of the string is refused
    // without reading past it.
    bool ok = i + extra < s.size();
    for (int k = 1; ok && k <= extra; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c >> 6) != 0x2) ok = false;
      else cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // Only one byte is used up on failure, so the next gets its own try: C0 80 decodes to 0, below
    // the two-byte minimum 0x80, and yields two U+FFFD.
    if (!ok || cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

namespace {

// `info` keeps a pointer into `data`, so the bytes must stay unchanged for as long as the face is
// used.
struct Face {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  bool ok = false;
  int ascent = 0, descent = 0, lineGap = 0;
};

struct Glyph {
  int x = 0, y = 0, w = 0, h = 0;  // in the atlas
  int xoff = 0, yoff = 0;          // from the pen on the baseline
  float advance = 0;
};

constexpr int kAtlasWidth = 1024;
constexpr int kAtlasMaxHeight = 2048;
constexpr int kPad = 1;

// `version` moves whenever the atlas pixels are redrawn or added to, `resets` only when every
// glyph loses its place. The shelf fields mark the next free spot: glyphs go left to right, and
// shelfH is the tallest on the current shelf.
struct FontState {
  bool tried = false;
  Face faces[2];  // regular, bold
  ::platform::Image atlas;
  int version = 0;
  int resets = 0;
  int shelfX = kPad, shelfY = kPad, shelfH = 0;
  std::map<std::tuple<int, int, char32_t>, Glyph> glyphs;  // face, size, code point
};
FontState& F() { return EngineContext::Get().state<FontState>(); }

// In one read: a character-wise read of the two 700 KB faces showed in the
// start-up time.
bool ReadFile(const fs::path& p, std::vector<unsigned char>* out) {
  // Opened at the end so that tellg gives the size; the seek below goes back to the start.
  std::ifstream in(p, std::ios::binary | std::ios::ate);
  if (!in) return false;
  std::streamoff size = in.tellg();
  if (size <= 0) return false;
  out->resize(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(out->data()), size)) {
    out->clear();
    return false;
  }
  return true;
}

// Tries the asset folder first, then the system folder; a file that is missing or will not parse
// moves on to the next.
bool LoadFace(Face& face, const std::string& file, std::string* error) {
  const fs::path candidates[] = {fs::path(Runtime::Get().assetRoot) / "fonts" / file,
                                 fs::path("/usr/share/fonts/truetype/dejavu") / file};
  for (const auto& p : candidates) {
    if (!ReadFile(p, &face.data)) continue;
    int offset = stbtt_GetFontOffsetForIndex(face.data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&face.info, face.data.data(), offset)) {
      if (error) *error = p.string() + ": not a TrueType font";
      continue;
    }
    stbtt_GetFontVMetrics(&face.info, &face.ascent, &face.descent, &face.lineGap);
    face.ok = true;
    return true;
  }
  // Keeps the more telling "not a TrueType font" message if a candidate was found but could not be
  // used.
  if (error && error->empty()) *error = (fs::path(Runtime::Get().assetRoot) / "fonts" / file).string() + ": no such font file";
  return false;
}

// Loads the fonts on first need. A missing bold face falls back to the regular one, so callers
// compare the returned pointer with faces[1] to choose the cache index; null means there is no
// font at all.
Face* FaceFor(bool bold) {
  FontState& s = F();
  if (!s.tried) Fonts::Load();
  if (bold && s.faces[1].ok) return &s.faces[1];
  return s.faces[0].ok ? &s.faces[0] : nullptr;
}

// Cached glyphs are dropped along with the pixels, since their positions would point at cleared
// space. Raising `resets` tells a layout in progress that the glyphs it has placed are stale.
void ResetAtlas() {
  FontState& s = F();
  s.atlas.resize(kAtlasWidth, 256);
  for (size_t i = 0; i < s.atlas.rgba.size(); i += 4) s.atlas.rgba[i] = s.atlas.rgba[i + 1] = s.atlas.rgba[i + 2] = 255;
  s.glyphs.clear();
  s.shelfX = s.shelfY = kPad;
  s.shelfH = 0;
  ++s.version;
  ++s.resets;
}

// Only the height grows: rows are stored one after another, so existing glyphs keep their pixel
// positions. Their 0..1 coordinates do change, which is why LayoutOnce divides by the atlas size
// last.
void GrowAtlas(int height) {
  ::platform::Image& a = F().atlas;
  size_t old = a.rgba.size();
  a.rgba.resize(static_cast<size_t>(a.width) * height * 4, 0);
  for (size_t i = old; i < a.rgba.size(); i += 4) a.rgba[i] = a.rgba[i + 1] = a.rgba[i + 2] = 255;
  a.height = height;
}

// A free spot of w x h on the shelves; false when the atlas is full.
bool Place(int w, int h, int* x, int* y) {
  FontState& s = F();
  if (w + 2 * kPad > kAtlasWidth) return false;
  // The next shelf starts below the tallest glyph of this one: shelfY 1 with shelfH 12 gives 1 +
  // 12 + 1 = 14.
  if (s.shelfX + w + kPad > kAtlasWidth) {
    s.shelfY += s.shelfH + kPad;
    s.shelfX = kPad;
    s.shelfH = 0;
  }
  // Doubles from 256 up to 2048 rows, and reports full only at that limit.
  while (s.shelfY + h + kPad > s.atlas.height) {
    if (s.atlas.height >= kAtlasMaxHeight) return false;
    GrowAtlas(std::min(kAtlasMaxHeight, s.atlas.height * 2));
  }
  *x = s.shelfX;
  *y = s.shelfY;
  s.shelfX += w + kPad;
  s.shelfH = std::max(s.shelfH, h);
  return true;
}

// The reference stays good while other glyphs are added, as map nodes do not move, but a reset
// destroys it. Copy the glyph if more lookups follow before it is used.
const Glyph& GetGlyph(Face& face, int faceIndex, int size, char32_t cp) {
  FontState& s = F();
  auto key = std::make_tuple(faceIndex, size, cp);
  if (auto it = s.glyphs.find(key); it != s.glyphs.end()) return it->second;
  if (s.atlas.width == 0) ResetAtlas();
  float scale = stbtt_ScaleForMappingEmToPixels(&face.info, static_cast<float>(size));
  int cpi = static_cast<int>(cp);
  Glyph g;
  int adv = 0, lsb = 0;
  stbtt_GetCodepointHMetrics(&face.info, cpi, &adv, &lsb);
  g.advance = adv * scale;
  int x0, y0, x1, y1;
  stbtt_GetCodepointBitmapBox(&face.info, cpi, scale, scale, &x0, &y0, &x1, &y1);
  g.w = std::max(0, x1 - x0);
  g.h = std::max(0, y1 - y0);
  g.xoff = x0;
  g.yoff = y0;
  if (g.w > 0 && g.h > 0) {
    if (!Place(g.w, g.h, &g.x, &g.y)) {
      // Full: start over; text drawn earlier this frame is laid out again next frame.
      ResetAtlas();
      // A glyph too large even for an empty atlas gets no picture, but is still cached with its
      // advance, so the text around it keeps its spacing.
      if (!Place(g.w, g.h, &g.x, &g.y)) g.w = g.h = 0;
    }
    if (g.w > 0) {
      std::vector<unsigned char> cov(static_cast<size_t>(g.w) * g.h);
      stbtt_MakeCodepointBitmap(&face.info, cov.data(), g.w, g.h, g.w, scale, scale, cpi);
      // Only alpha is written; the colour channels are already white.
      for (int yy = 0; yy < g.h; ++yy)
        for (int xx = 0; xx < g.w; ++xx)
          s.atlas.rgba[((static_cast<size_t>(g.y) + yy) * s.atlas.width + g.x + xx) * 4 + 3] = cov[yy * g.w + xx];
      ++s.version;
    }
  }
  return s.glyphs.emplace(key, g).first->second;
}

struct Line {
  std::vector<char32_t> cps;
  float width = 0;
};

float Kern(Face& face, float scale, char32_t a, char32_t b) {
  // The first character of a line has no predecessor (a is 0) and so no kerning.
  return a ? stbtt_GetCodepointKernAdvance(&face.info, static_cast<int>(a), static_cast<int>(b)) * scale : 0;
}

float Advance(Face& face, int faceIndex, int size, float scale, char32_t prev, char32_t cp) {
  return Kern(face, scale, prev, cp) + GetGlyph(face, faceIndex, size, cp).advance;
}

float LineWidth(Face& face, int fi, int size, float scale, const std::vector<char32_t>& cps) {
  float w = 0;
  char32_t prev = 0;
  for (char32_t c : cps) {
    w += Advance(face, fi, size, scale, prev, c);
    prev = c;
  }
  return w;
}

// Fills lines one character at a time; a `wrap` of 0 or less breaks at '\n' only. With 12 px
// characters and wrap 50, "ab cd" reaches 60 at 'd', breaks at the space and gives "ab" and "cd".
std::vector<Line> BreakLines(Face& face, int fi, int size, float scale, const std::vector<char32_t>& text, float wrap) {
  std::vector<Line> lines(1);
  float width = 0;  // of the line being filled
  for (char32_t c : text) {
    if (c == '\r') continue;
    if (c == '\n') {
      lines.emplace_back();
      width = 0;
      continue;
    }
    auto& cur = lines.back().cps;
    width += Advance(face, fi, size, scale, cur.empty() ? 0 : cur.back(), c);
    cur.push_back(c);
    // A space may hang over the edge without causing a break, and a lone character stays however
    // narrow the limit, as moving it on would only leave an empty line.
    if (wrap <= 0 || c == ' ' || width <= wrap || cur.size() == 1) continue;
    // Too wide: break at the last space, else before this character.
    auto space = std::find(cur.rbegin(), cur.rend(), U' ');
    std::vector<char32_t> rest;
    if (space != cur.rend()) {
      // base() of a reverse iterator is one past the space, so at - 1 is the space itself, which
      // belongs to neither line.
      auto at = space.base();  // just after the space
      rest.assign(at, cur.end());
      cur.erase(at - 1, cur.end());
    } else {
      rest.push_back(cur.back());
      cur.pop_back();
    }
    // Measured afresh, because the first character carried over has lost the neighbour it was
    // kerned against.
    width = LineWidth(face, fi, size, scale, rest);
    lines.push_back({std::move(rest), 0});
  }
  for (auto& l : lines) {
    while (!l.cps.empty() && l.cps.back() == ' ' && wrap > 0) l.cps.pop_back();
    // The final width leaves out trailing spaces dropped when wrapping, so they do not push
    // centred or right-aligned text aside.
    l.width = LineWidth(face, fi, size, scale, l.cps);
  }
  return lines;
}

int ClampSize(int size) { return std::clamp(size, 1, 512); }

}  // namespace

namespace Fonts {

// A missing regular face is the failure reported, through `error` if given and to the log
// otherwise. Calling again after a failure tries the files again; after a success it returns at
// once.
bool Load(std::string* error) {
  FontState& s = F();
  s.tried = true;
  if (s.faces[0].ok) return true;
  std::string err;
  bool ok = LoadFace(s.faces[0], "DejaVuSans.ttf", &err);
  std::string boldErr;
  LoadFace(s.faces[1], "DejaVuSans-Bold.ttf", &boldErr);
  if (!ok) {
    if (error) *error = err;
    else Debug::LogError("Fonts: " + err);
  }
  if (s.atlas.width == 0) ResetAtlas();
  return ok;
}

bool loaded() { return F().faces[0].ok; }

float LineHeight(int fontSize, bool bold) {
  Face* face = FaceFor(bold);
  if (!face) return 0;
  float scale = stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(ClampSize(fontSize)));
  // stb_truetype gives descent as a negative number below the baseline, so subtracting it adds to
  // the height.
  return (face->ascent - face->descent + face->lineGap) * scale;
}

Vector2 Measure(const std::string& text, int fontSize, bool bold, float wrapWidth) {
  Face* face = FaceFor(bold);
  if (!face) return Vector2(0);
  int size = ClampSize(fontSize);
  int fi = bold && face == &F().faces[1] ? 1 : 0;
  float scale = stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(size));
  auto lines = BreakLines(*face, fi, size, scale, DecodeUtf8(text), wrapWidth);
  float w = 0;
  for (auto& l : lines) w = std::max(w, l.width);
  // Text without characters still counts as one line, so an empty string measures one line high.
  return {w, lines.size() * LineHeight(size, bold)};
}

static TextLayout LayoutOnce(const DrawCommand& cmd) {
  TextLayout out;
  Face* face = FaceFor(cmd.bold);
  if (!face || cmd.text.empty()) return out;
  int size = ClampSize(cmd.fontSize);
  int fi = cmd.bold && face == &F().faces[1] ? 1 : 0;
  float scale = stbtt_ScaleForMappingEmToPixels(&face->info, static_cast<float>(size));
  float lineH = (face->ascent - face->descent + face->lineGap) * scale;
  auto lines = BreakLines(*face, fi, size, scale, DecodeUtf8(cmd.text), cmd.wrap ? cmd.rect.width : 0);
  out.lines = static_cast<int>(lines.size());
  float blockH = lines.size() * lineH;
  int a = static_cast<int>(cmd.alignment);
  // The anchors are declared row by row, three to a row: MiddleRight is 5, which gives column 2
  // and row 1.
  int col = a % 3, row = a / 3;
  float top = cmd.rect.y + (row == 0 ? 0 : row == 1 ? (cmd.rect.height - blockH) / 2 : cmd.rect.height - blockH);
  // Every glyph may have grown the atlas; read sizes at the end.
  std::vector<std::pair<Glyph, Vector2>> placed;
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    out.size.x = std::max(out.size.x, l.width);
    float left = cmd.rect.x + (col == 0 ? 0 : col == 1 ? (cmd.rect.width - l.width) / 2 : cmd.rect.width - l.width);
    // Baseline and pen are rounded to whole pixels, so glyphs rasterised at their exact size are
    // not resampled between pixels.
    float baseline = std::round(top + li * lineH + face->ascent * scale);
    float pen = std::round(left);
    char32_t prev = 0;
    for (char32_t c : l.cps) {
      pen += Kern(*face, scale, prev, c);
      const Glyph& g = GetGlyph(*face, fi, size, c);
      // Stored as a copy because a later GetGlyph may reset the atlas and free the entry. Spaces
      // have no picture and only move the pen.
      if (g.w > 0) placed.push_back({g, {std::round(pen) + g.xoff, baseline + g.yoff}});
      pen += g.advance;
      prev = c;
    }
  }
  out.size.y = blockH;
  const ::platform::Image& atlas = F().atlas;
  for (auto& [g, at] : placed) {
    float aw = static_cast<float>(atlas.width), ah = static_cast<float>(atlas.height);
    out.quads.push_back({{at.x, at.y, static_cast<float>(g.w), static_cast<float>(g.h)},
                         {g.x / aw, g.y / ah, g.w / aw, g.h / ah}});
  }
  return out;
}

TextLayout Layout(const DrawCommand& cmd) {
  // A full atlas starts over mid-layout; the glyphs placed before it moved.
  int resets = F().resets;
  TextLayout out = LayoutOnce(cmd);
  if (F().resets != resets) out = LayoutOnce(cmd);
  return out;
}

// Creates the blank atlas if nothing has been drawn yet, so a caller gets an image with a real
// size.
const ::platform::Image& Atlas() {
  if (F().atlas.width == 0) ResetAtlas();
  return F().atlas;
}
int AtlasVersion() { return F().version; }
void Clear() { ResetAtlas(); }

}  // namespace Fonts
}  // namespace platform::ui
