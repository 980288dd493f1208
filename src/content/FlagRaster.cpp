/*
 * Turns a flag's base colour and layers into pixels by asking, for one sample point at a time,
 * which layers cover it. RasterizeFlag prepares the star outlines once, then averages several
 * ColorAt samples per pixel; ColorAt runs Covers over the layers in order. Stripes, cantons,
 * rectangles, triangles and polygons are tested in fractions of the box and stretch with it, while
 * discs, crescents and stars are measured in box heights.
 */
#include "content/FlagRaster.h"

#include <cmath>
#include <numeric>

namespace content {
namespace {
constexpr float kPi = 3.14159265358979f;

// Even-odd test: counts the edges that a ray from p toward +x crosses, and an odd count means
// inside.
bool InPolygon(const std::vector<Vector2>& poly, Vector2 p) {
  bool inside = false;
  // j trails i by one and starts at the last vertex, so the closing edge is tested too.
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    const Vector2 &a = poly[i], &b = poly[j];
    // The first half holds only when the edge's ends lie on different sides of p.y, so b.y - a.y
    // is never zero in the division.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

// Distance from p to the infinite line through a and b.
float LineDistance(Vector2 p, Vector2 a, Vector2 b) {
  // The cross product over the length of ab, so a and b must differ. For a (0, 0), b (4, 3) and p
  // (4, 0) it is 12 / 5 = 2.4.
  Vector2 d = b - a;
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  return std::fabs(d.x * (p.y - a.y) - d.y * (p.x - a.x)) / len;
}

// Ratios are relative: 1, 2, 1 put the band ends at 0.25, 0.75 and 1, so t = 0.5 falls in band 1.
// The last band also takes a t that rounding leaves past the final sum.
int Band(const std::vector<float>& ratios, float t) {
  float total = std::accumulate(ratios.begin(), ratios.end(), 0.f);
  float acc = 0;
  for (size_t i = 0; i < ratios.size(); ++i) {
    acc += ratios[i] / total;
    if (t < acc) return static_cast<int>(i);
  }
  return static_cast<int>(ratios.size()) - 1;
}

// Does pixel point (px, py) of a W x H box lie in layer L? Sets `out` for stripes.
std::vector<Vector2> StarPoints(const FlagLayer& L) {
  std::vector<Vector2> pts;
  // Tips and notches alternate: 5 points give 10 vertices 36 degrees apart, the odd ones pulled in
  // to inner * r.
  int n = L.points * 2;
  for (int k = 0; k < n; ++k) {
    float theta = (L.rotation + 180.f * k / L.points) * kPi / 180.f;
    float rad = (k % 2 ? L.inner : 1.f) * L.r;
    pts.push_back({std::sin(theta) * rad, -std::cos(theta) * rad});  // tip up, clockwise on screen
  }
  return pts;
}

bool Covers(const FlagLayer& L, const std::vector<Vector2>& star, float px, float py, float W, float H, Color& out) {
  float u = px / W, v = py / H;
  // Round shapes measure in units of H so they stay round in any box.
  auto dxH = [&](float cx) { return (px - cx * W) / H; };
  out = L.color;
  switch (L.shape) {
    case FlagShape::HStripes:
      out = L.colors[Band(L.ratios, v)];
      return true;
    case FlagShape::VStripes:
      out = L.colors[Band(L.ratios, u)];
      return true;
    case FlagShape::Cross:
      return std::fabs(dxH(L.offset)) <= L.width / 2 || std::fabs(v - 0.5f) <= L.width / 2;
    case FlagShape::Saltire: {
      Vector2 p(px, py);
      // The band's width is a fraction of the height: 0.2 in a box 40 high reaches 4 pixels to
      // each side of the line.
      float half = L.width * H / 2;
      return LineDistance(p, {0, 0}, {W, H}) <= half || LineDistance(p, {0, H}, {W, 0}) <= half;
    }
    case FlagShape::Diagonal: {
      Vector2 p(px, py);
      float half = L.width * H / 2;
      return L.up ? LineDistance(p, {0, H}, {W, 0}) <= half : LineDistance(p, {0, 0}, {W, H}) <= half;
    }
    case FlagShape::Disc: {
      float a = dxH(L.x), b = v - L.y;
      return a * a + b * b <= L.r * L.r;
    }
    case FlagShape::Crescent: {
      float a = dxH(L.x), b = v - L.y;
      // A disc with a second disc of radius ir, shifted by dx, cut out of it.
      float c = a - L.dx;
      return a * a + b * b <= L.r * L.r && c * c + b * b > L.ir * L.ir;
    }
    case FlagShape::Star: {
      float a = dxH(L.x), b = v - L.y;
      // The tips lie at radius r, so a point beyond it is dropped before the costlier outline
      // test.
      if (a * a + b * b > L.r * L.r) return false;
      return InPolygon(star, {a, b});
    }
    case FlagShape::Triangle:
      return InPolygon({{0, 0}, {0, 1}, {L.width, 0.5f}}, {u, v});
    case FlagShape::Canton:
      return u < L.w && v < L.h;
    case FlagShape::Rect:
      return u >= L.x && u < L.x + L.w && v >= L.y && v < L.y + L.h;
    case FlagShape::Polygon:
      return InPolygon(L.polygon, {u, v});
  }
  return false;
}

// Star outlines, worked out once per flag rather than per sample.
struct Prepared {
  // One entry per layer, empty for other shapes, so that a layer's index also finds its star.
  std::vector<std::vector<Vector2>> stars;
  explicit Prepared(const FlagSpec& f) {
    for (const FlagLayer& L : f.layers) stars.push_back(L.shape == FlagShape::Star ? StarPoints(L) : std::vector<Vector2>{});
  }
};

Color ColorAt(const FlagSpec& flag, const Prepared& prep, float px, float py, int width, int height) {
  Color c = flag.base;
  Color layerColor;
  // Later layers paint over earlier ones: the last that covers the point gives the colour.
  for (size_t i = 0; i < flag.layers.size(); ++i)
    if (Covers(flag.layers[i], prep.stars[i], px, py, static_cast<float>(width), static_cast<float>(height), layerColor))
      c = layerColor;
  return c;
}
}  // namespace

Color FlagColorAt(const FlagSpec& flag, float px, float py, int width, int height) {
  return ColorAt(flag, Prepared(flag), px, py, width, height);
}

platform::Image NeutralFlag(int width, int height) {
  FlagSpec plain;
  plain.base = {0.7f, 0.7f, 0.7f, 1};
  return RasterizeFlag(plain, width, height, 1);
}

platform::Image RasterizeFlag(const FlagSpec& flag, int width, int height, int samples) {
  platform::Image img;
  if (width <= 0 || height <= 0) return img;
  img.resize(width, height);
  samples = std::max(1, samples);
  Prepared prep(flag);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      float r = 0, g = 0, b = 0;
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
          // Samples sit at the centres of equal sub-cells: with 3 per axis, at 1/6, 1/2 and 5/6 of
          // the pixel.
          Color c = ColorAt(flag, prep, x + (sx + 0.5f) / samples, y + (sy + 0.5f) / samples, width, height);
          r += c.r;
          g += c.g;
          b += c.b;
        }
      float n = static_cast<float>(samples * samples);
      img.set(x, y, {r / n, g / n, b / n, 1});
    }
  return img;
}

}  // namespace content
