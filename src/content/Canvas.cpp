#include "content/Canvas.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "platform/core/Runtime.h"

namespace content {
namespace {
constexpr int kSamples = 4;

float RoundRectDist(float px, float py, float x, float y, float w, float h, float r) {
  // Signed distance to a rounded rectangle (negative inside).
  float cx = x + w / 2, cy = y + h / 2;
  float qx = std::fabs(px - cx) - (w / 2 - r), qy = std::fabs(py - cy) - (h / 2 - r);
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

bool InPolygon(const std::vector<Vector2>& poly, float x, float y) {
  bool inside = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 &a = poly[i], &b = poly[j];
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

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
  static const std::vector<unsigned char> regular = load("DejaVuSans.ttf");
  static const std::vector<unsigned char> boldFont = load("DejaVuSans-Bold.ttf");
  const auto& f = bold ? boldFont : regular;
  return f.empty() ? nullptr : &f;
}

Canvas::Canvas(int width, int height, Color fill) {
  img_.resize(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) img_.set(x, y, fill);
}

Color Canvas::at(int x, int y) const {
  const uint8_t* p = &img_.rgba[(static_cast<size_t>(y) * img_.width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Canvas::blend(int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= img_.width || y >= img_.height || coverage <= 0) return;
  Color d = at(x, y);
  float sa = c.a * std::min(coverage, 1.f);
  float oa = sa + d.a * (1 - sa);
  if (oa <= 0) return;
  auto ch = [&](float s, float dd) { return (s * sa + dd * d.a * (1 - sa)) / oa; };
  img_.set(x, y, {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), oa});
}

template <class Inside>
void Canvas::cover(float x0, float y0, float x1, float y1, Color c, Inside inside) {
  int ix0 = std::max(0, static_cast<int>(std::floor(x0))), iy0 = std::max(0, static_cast<int>(std::floor(y0)));
  int ix1 = std::min(img_.width - 1, static_cast<int>(std::ceil(x1))), iy1 = std::min(img_.height - 1, static_cast<int>(std::ceil(y1)));
  for (int y = iy0; y <= iy1; ++y)
    for (int x = ix0; x <= ix1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx)
          if (inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples)) ++hits;
      if (hits) blend(x, y, c, static_cast<float>(hits) / (kSamples * kSamples));
    }
}

void Canvas::fillRect(float x, float y, float w, float h, Color c) {
  cover(x, y, x + w, y + h, c, [&](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; });
}

void Canvas::fillRoundRect(float x, float y, float w, float h, float r, Color c) {
  cover(x, y, x + w, y + h, c, [&](float px, float py) { return RoundRectDist(px, py, x, y, w, h, r) <= 0; });
}

void Canvas::strokeRoundRect(float x, float y, float w, float h, float r, float line, Color c) {
  cover(x - line, y - line, x + w + line, y + h + line, c, [&](float px, float py) {
    return std::fabs(RoundRectDist(px, py, x, y, w, h, r)) <= line / 2;
  });
}

void Canvas::gradientRoundRect(float x, float y, float w, float h, float r, Color top, Color bottom) {
  for (int row = 0; row < static_cast<int>(std::ceil(h)); ++row) {
    float t = h > 1 ? row / (h - 1) : 0;
    Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
            top.a + (bottom.a - top.a) * t};
    float ry = y + row;
    cover(x, ry, x + w, ry + 1, c, [&](float px, float py) {
      return py >= ry && py < ry + 1 && RoundRectDist(px, py, x, y, w, h, r) <= 0;
    });
  }
}

void Canvas::fillCircle(float cx, float cy, float r, Color c) {
  cover(cx - r, cy - r, cx + r, cy + r, c, [&](float px, float py) {
    float dx = px - cx, dy = py - cy;
    return dx * dx + dy * dy <= r * r;
  });
}

void Canvas::fillRing(float cx, float cy, float inner, float outer, Color c) {
  cover(cx - outer, cy - outer, cx + outer, cy + outer, c, [&](float px, float py) {
    float d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
    return d <= outer * outer && d >= inner * inner;
  });
}

void Canvas::fillPolygon(const std::vector<Vector2>& pts, Color c) {
  if (pts.size() < 3) return;
  float x0 = pts[0].x, x1 = x0, y0 = pts[0].y, y1 = y0;
  for (auto& p : pts) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  cover(x0, y0, x1, y1, c, [&](float px, float py) { return InPolygon(pts, px, py); });
}

void Canvas::line(Vector2 a, Vector2 b, float width, Color c) {
  float r = width / 2;
  Vector2 d = b - a;
  float len2 = d.x * d.x + d.y * d.y;
  cover(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r, c,
        [&](float px, float py) {
          float t = len2 > 0 ? std::clamp(((px - a.x) * d.x + (py - a.y) * d.y) / len2, 0.f, 1.f) : 0;
          float qx = a.x + d.x * t - px, qy = a.y + d.y * t - py;
          return qx * qx + qy * qy <= r * r;
        });
}

bool Canvas::text(const std::string& s, float cx, float cy, float px, Color c, bool bold) {
  const auto* font = UiFont(bold);
  if (!font) return false;
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, font->data(), stbtt_GetFontOffsetForIndex(font->data(), 0))) return false;
  float scale = stbtt_ScaleForPixelHeight(&info, px);
  int ascent, descent, gap;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  // Measure, then draw centred; capitals sit centred on cy.
  float width = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    int adv, lsb;
    stbtt_GetCodepointHMetrics(&info, s[i], &adv, &lsb);
    width += adv * scale;
    if (i + 1 < s.size()) width += stbtt_GetCodepointKernAdvance(&info, s[i], s[i + 1]) * scale;
  }
  int capTop = 0, dummy;
  stbtt_GetCodepointBox(&info, 'H', &dummy, &dummy, &dummy, &capTop);
  float baseline = cy + capTop * scale / 2;
  float pen = cx - width / 2;
  for (size_t i = 0; i < s.size(); ++i) {
    int w, h, xo, yo;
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
