/*
 * Paints smooth-edged shapes and text into an image with 8-bit RGBA pixels. A shape method hands
 * cover() a box, an inside test and a distance to the edge; cover() turns these into a coverage
 * per pixel and passes it to blend(). Text skips cover() and sends the glyph coverage from
 * stb_truetype straight to blend(), which does the clipping and colour mixing for both. Pixel (x,
 * y) has its centre at x + 0.5, y + 0.5, and y grows downwards.
 */
#include "content/Canvas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/core/Runtime.h"

namespace content {
namespace {
// Samples per axis, so 16 a pixel and coverage in steps of 1/16. kClear depends on it: with 8 the
// outermost samples would lie 0.4375 from the centre, beyond 0.4, and partly covered pixels would
// be taken for whole or empty ones.
constexpr int kSamples = 4;
// A pixel's samples lie within 0.375 of its centre along each axis; a
// little more keeps float rounding from ever changing a coverage.
constexpr float kClear = 0.4f;
// A Euclidean distance as a bound along either axis.
constexpr float kAxis = 0.70710678f;

float Length(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

float RoundRectDist(float px, float py, float x, float y, float w, float h, float r) {
  // Signed distance to a rounded rectangle (negative inside).
  float cx = x + w / 2, cy = y + h / 2;
  // Folds the point into one quarter and measures from the rectangle left after taking r off each
  // side. For a 100 x 40 box at the origin with r = 10, the edge point (100, 20) gives qx = 10, qy
  // = -10 and a distance of 10 + 0 - 10 = 0; the centre gives 0 - 10 - 10 = -20.
  float qx = std::fabs(px - cx) - (w / 2 - r), qy = std::fabs(py - cy) - (h / 2 - r);
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

bool InPolygon(const std::vector<Vector2>& poly, float x, float y) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 &a = poly[i], &b = poly[j];
    // Even-odd rule: each edge crossed to the right of the point flips the answer. Comparing with
    // > on both ends counts a shared corner once and passes over level edges, so the division
    // never meets a zero height.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// One channel as Image::set stores it, without its per-channel call: blending is the painters' inner loop.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::max(0.f, std::min(1.f, v)) * 255 + 0.5f); }

// In one read: the fonts are 700 KB each and a character-wise read of them
// showed in the start-up time.
std::vector<unsigned char> ReadFile(const std::string& path) {
  // Opened at the end so that tellg() gives the size. A missing, empty or partly read file comes
  // back as an empty vector, which UiFont takes as not found.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return {};
  std::streamoff size = in.tellg();
  if (size <= 0) return {};
  std::vector<unsigned char> data(static_cast<size_t>(size));
  in.seekg(0);
  if (!in.read(reinterpret_cast<char*>(data.data()), size)) return {};
  return data;
}
}  // namespace

// The pointer stays valid for the rest of the program. A failed load is kept too, so assetRoot
// must be set before a face is first asked for: later calls don't try again.
const std::vector<unsigned char>* UiFont(bool bold) {
  auto load = [](const char* file) {
    std::vector<std::string> places = {platform::Runtime::Get().assetRoot + "/fonts/" + file,
                                       std::string("/usr/share/fonts/truetype/dejavu/") + file};
    for (auto& p : places) {
      auto data = ReadFile(p);
      if (!data.empty()) return data;
    }
    return std::vector<unsigned char>{};
  };
  // Each face is read the first time it is asked for.
  auto face = [&]() -> const std::vector<unsigned char>& {
    if (bold) {
      static const std::vector<unsigned char> boldFont = load("DejaVuSans-Bold.ttf");
      return boldFont;
    }
    static const std::vector<unsigned char> regular = load("DejaVuSans.ttf");
    return regular;
  };
  const auto& f = face();
  return f.empty() ? nullptr : &f;
}

Canvas::Canvas(int width, int height, Color fill) {
  img_.resize(width, height);
  if (img_.rgba.empty()) return;
  // Written over the pixels and not blended, so a see-through fill keeps its own alpha.
  const uint8_t px[4] = {Byte(fill.r), Byte(fill.g), Byte(fill.b), Byte(fill.a)};
  for (size_t i = 0; i < img_.rgba.size(); i += 4) std::memcpy(&img_.rgba[i], px, 4);
}

// Unlike blend(), this does no clipping: x and y must lie inside the image.
Color Canvas::at(int x, int y) const {
  const uint8_t* p = &img_.rgba[(static_cast<size_t>(y) * img_.width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Canvas::blend(int x, int y, Color c, float coverage) {
  // Callers rely on this clipping; text() passes glyph pixels without checking them.
  if (x < 0 || y < 0 || x >= img_.width || y >= img_.height || coverage <= 0) return;
  uint8_t* p = &img_.rgba[(static_cast<size_t>(y) * img_.width + x) * 4];
  float sa = c.a * std::min(coverage, 1.f);
  if (sa == 1) {  // opaque: what was there does not show
    p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = 255;
    return;
  }
  Color d = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
  float oa = sa + d.a * (1 - sa);
  if (oa <= 0) return;
  // Colours are stored without alpha multiplied in, hence the division by oa. White at half
  // coverage on a clear black pixel gives (1 * 0.5 + 0) / 0.5 = 1, so the edge stays white with
  // alpha 128 and does not turn grey.
  auto ch = [&](float s, float dd) { return (s * sa + dd * d.a * (1 - sa)) / oa; };
  p[0] = Byte(ch(c.r, d.r)), p[1] = Byte(ch(c.g, d.g)), p[2] = Byte(ch(c.b, d.b)), p[3] = Byte(oa);
}

// `bound` must not overstate the distance, or partly covered pixels are skipped or painted whole.
// For a wide rectangle starting at x = 10.3, away from its other edges, pixel 9 is 0.8 outside and
// skipped, pixel 11 is 1.2 inside and painted whole, and pixel 10 is sampled: 3 of 4 columns are
// in, so coverage is 12/16. A pixel is blended at most once per call, so a see-through shape
// doesn't darken itself.
template <class Inside, class Bound>
void Canvas::cover(float x0, float y0, float x1, float y1, Color c, Inside inside, Bound bound) {
  int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  int ix1 = std::min(img_.width - 1, static_cast<int>(std::ceil(x1))), iy1 = std::min(img_.height - 1, static_cast<int>(std::ceil(y1)));
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      // Most pixels lie wholly inside or outside: their samples would all agree.
      float edge = bound(x + 0.5f, y + 0.5f);
      if (edge > kClear) continue;
      if (edge < -kClear) {
        blend(x, y, c, 1);
        continue;
      }
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          if (inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
      if (hits) blend(x, y, c, static_cast<float>(hits) / (kSamples * kSamples));
    }
}

// The far edges are excluded, so rectangles that share an edge don't both claim a sample. The
// distance is already per axis and needs no kAxis.
void Canvas::fillRect(float x, float y, float w, float h, Color c) {
  cover(x, y, x + w, y + h, c, [&](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; },
        [&](float px, float py) { return std::max(std::max(x - px, px - (x + w)), std::max(y - py, py - (y + h))); });
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float r, Color c) {
  auto dist = [&](float px, float py) { return RoundRectDist(px, py, x, y, w, h, r); };
  cover(x, y, x + w, y + h, c, [&](float px, float py) { return dist(px, py) <= 0; },
        [&](float px, float py) { return dist(px, py) * kAxis; });
}

void Canvas::strokeRoundRect(float x, float y, float w, float h, float r, float line, Color c) {
  // The absolute value turns the outline into a band, half of `line` inside it and half outside.
  auto dist = [&](float px, float py) { return std::fabs(RoundRectDist(px, py, x, y, w, h, r)) - line / 2; };
  cover(x - line, y - line, x + w + line, y + h + line, c, [&](float px, float py) { return dist(px, py) <= 0; },
        [&](float px, float py) { return dist(px, py) * kAxis; });
}

void Canvas::gradientRoundRect(float x, float y, float w, float h, float r, Color top, Color bottom) {
  for (int row = 0; row < static_cast<int>(std::ceil(h)); ++row) {
    // Reaches 1 on the last row of a whole-numbered height: h = 5 gives 0, 0.25, 0.5, 0.75, 1. A
    // height of 1 or less takes the top colour and avoids dividing by zero.
    float t = h > 1 ? row / (h - 1) : 0;
    Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
            top.a + (bottom.a - top.a) * t};
    float ry = y + row;
    // Each row is a strip one pixel high cut by the rounded outline. A point must pass both tests,
    // so the larger of the two distances is the one that counts.
    cover(
        x, ry, x + w, ry + 1, c,
        [&](float px, float py) { return py >= ry && py < ry + 1 && RoundRectDist(px, py, x, y, w, h, r) <= 0; },
        [&](float px, float py) {
          return std::max(std::max(ry - py, py - (ry + 1)), RoundRectDist(px, py, x, y, w, h, r) * kAxis);
        });
  }
}

void Canvas::fillCircle(float cx, float cy, float r, Color c) {
  cover(
      cx - r, cy - r, cx + r, cy + r, c,
      [&](float px, float py) {
        float dx = px - cx, dy = py - cy;
        return dx * dx + dy * dy <= r * r;
      },
      [&](float px, float py) { return (Length(px - cx, py - cy) - r) * kAxis; });
}

void Canvas::fillRing(float cx, float cy, float inner, float outer, Color c) {
  cover(
      cx - outer, cy - outer, cx + outer, cy + outer, c,
      [&](float px, float py) {
        float d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
        return d <= outer * outer && d >= inner * inner;
      },
      [&](float px, float py) {
        float d = Length(px - cx, py - cy);
        // Negative only between the two circles: with radii 8 and 10, a distance of 9 gives -1
        // before scaling.
        return std::max(d - outer, inner - d) * kAxis;
      });
}

void Canvas::fillPolygon(const std::vector<Vector2>& pts, Color c) {
  // Fewer than three points enclose no area. The last point joins back to the first, so callers
  // need not repeat it.
  if (pts.size() < 3) return;
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (auto& p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  // No cheap distance to a general outline: every pixel is sampled.
  cover(x0, y0, x1, y1, c, [&](float px, float py) { return InPolygon(pts, px, py); }, [](float, float) { return 0.f; });
}

void Canvas::line(Vector2 a, Vector2 b, float width, Color c) {
  float r = width / 2;
  Vector2 d = b - a;
  float len2 = d.x * d.x + d.y * d.y;
  auto gap2 = [&](float px, float py) {  // squared distance to the segment
    // Clamping to the segment's ends is what rounds them. From (0, 0) to (10, 0), the point (12,
    // 1) has t held at 1 and a squared gap of 4 + 1 = 5, inside a line of width 6 (r * r = 9).
    // Equal ends give a dot.
    float t = len2 > 0 ? std::clamp(((px - a.x) * d.x + (py - a.y) * d.y) / len2, 0.f, 1.f) : 0;
    float qx = a.x + d.x * t - px, qy = a.y + d.y * t - py;
    return qx * qx + qy * qy;
  };
  cover(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, c,
        [&](float px, float py) { return gap2(px, py) <= r * r; },
        [&](float px, float py) { return (std::sqrt(gap2(px, py)) - r) * kAxis; });
}

bool Canvas::text(const std::string& s, float cx, float cy, float px, Color c, bool bold) {
  const auto* font = UiFont(bold);
  if (!font) return false;
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, font->data(), stbtt_GetFontOffsetForIndex(font->data(), 0))) return false;
  // `px` spans the font's ascent to its descent, so capitals come out shorter than that.
  float scale = stbtt_ScaleForPixelHeight(&info, px);
  int ascent, descent, gap;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // Measure, then draw centred; capitals sit centred on cy.
  float width = 0;
  // Advances and kerning here must match the drawing loop below, or the text ends up off centre.
  for (size_t i = 0; i < s.size(); ++i) {
    int adv, lsb;
    stbtt_GetCodepointHMetrics(&info, s[i], &adv, &lsb);
    width += adv * scale;
    if (i + 1 < s.size()) width += stbtt_GetCodepointKernAdvance(&info, s[i], s[i + 1]) * scale;
  }
  int capTop = 0, dummy;
  stbtt_GetCodepointBox(&info, 'H', &dummy, &dummy, &dummy, &capTop);
  // capTop counts up from the baseline while y grows downwards. Capitals 20 pixels high centred on
  // 50 get a baseline of 60 and fill 40 to 60.
  float baseline = cy + capTop * scale / 2;
  float pen = cx - width / 2;
  for (size_t i = 0; i < s.size(); ++i) {
    int w, h, xo, yo;
    // The fraction of `pen` is drawn into the glyph and the whole part added when blending: 12.3
    // shifts the glyph by 0.3 and places it from column 12. A space has an empty bitmap, so just
    // the pen moves.
    unsigned char* bmp = stbtt_GetCodepointBitmapSubpixel(&info, scale, scale, pen - std::floor(pen), 0, s[i], &w, &h, &xo, &yo);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (bmp[y * w + x]) blend(static_cast<int>(std::floor(pen)) + xo + x, static_cast<int>(baseline) + yo + y, c, bmp[y * w + x] / 255.f);
    stbtt_FreeBitmap(bmp, nullptr);
    int adv, lsb;
    stbtt_GetCodepointHMetrics(&info, s[i], &adv, &lsb);
    pen += adv * scale;
    if (i + 1 < s.size()) pen += stbtt_GetCodepointKernAdvance(&info, s[i], s[i + 1]) * scale;
  }
  return true;
}

}  // namespace content
