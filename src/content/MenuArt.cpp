#include "content/MenuArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>

#include "content/Canvas.h"
#include "content/FlagRaster.h"
#include "content/Palette.h"

namespace content {
namespace {
constexpr float kPi = 3.14159265f;

const std::vector<Team>& Book(bool cup) { return cup ? Teams().cup : Teams().quick; }

float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Smooth(float e0, float e1, float v) {
  float t = Clamp((v - e0) / (e1 - e0), 0, 1);
  return t * t * (3 - 2 * t);
}
// A repeatable value in [0, 1) for an integer pair: crowd colours, grass grain, stars.
float Hash(int a, int b) {
  uint32_t h = static_cast<uint32_t>(a) * 374761393u + static_cast<uint32_t>(b) * 668265263u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / 16777216.f;
}

// ---- Shapes by signed distance (pixels, negative inside) --------------------
// Most of the menu art is drawn this way: the distance gives a smooth edge
// for free, shapes combine by max/min (clips, holes), and the colour can
// vary per pixel (gradients, metal, cloth).

float RoundRectD(float px, float py, float x, float y, float w, float h, float r) {
  float cx = x + w / 2, cy = y + h / 2;
  r = std::min(r, std::min(w, h) / 2);
  float qx = std::fabs(px - cx) - (w / 2 - r), qy = std::fabs(py - cy) - (h / 2 - r);
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}
float CircleD(float px, float py, float cx, float cy, float r) { return std::hypot(px - cx, py - cy) - r; }
float SegmentD(float px, float py, Vector2 a, Vector2 b) {
  float dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  float t = l2 > 0 ? Clamp(((px - a.x) * dx + (py - a.y) * dy) / l2, 0, 1) : 0;
  return std::hypot(a.x + dx * t - px, a.y + dy * t - py);
}
float PolygonD(float px, float py, const std::vector<Vector2>& v) {
  float d = 1e9f, s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
    float ex = v[j].x - v[i].x, ey = v[j].y - v[i].y, wx = px - v[i].x, wy = py - v[i].y;
    float l2 = ex * ex + ey * ey;
    float t = l2 > 0 ? Clamp((wx * ex + wy * ey) / l2, 0, 1) : 0;
    float bx = wx - ex * t, by = wy - ey * t;
    d = std::min(d, bx * bx + by * by);
    bool c1 = py >= v[i].y, c2 = py < v[j].y, c3 = ex * wy > ey * wx;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}
// An arc of a circle of radius r, `width` thick with round ends, from angle a0 to a1
// (radians, screen angles: 0 along +x, growing clockwise since y points down).
float ArcD(float px, float py, float cx, float cy, float r, float a0, float a1, float width) {
  float ang = std::atan2(py - cy, px - cx);
  float mid = (a0 + a1) / 2, half = (a1 - a0) / 2;
  float rel = std::remainder(ang - mid, 2 * kPi);
  if (std::fabs(rel) <= half) return std::fabs(std::hypot(px - cx, py - cy) - r) - width / 2;
  Vector2 e0{cx + r * std::cos(a0), cy + r * std::sin(a0)}, e1{cx + r * std::cos(a1), cy + r * std::sin(a1)};
  return std::min(std::hypot(px - e0.x, py - e0.y), std::hypot(px - e1.x, py - e1.y)) - width / 2;
}
// Close enough to a true distance for the gentle ellipses drawn here.
float EllipseD(float px, float py, float cx, float cy, float rx, float ry) {
  float nx = (px - cx) / rx, ny = (py - cy) / ry;
  float k = std::sqrt(nx * nx + ny * ny);
  if (k < 1e-6f) return -std::min(rx, ry);
  float k1 = std::hypot(nx / rx, ny / ry);
  return k * (k - 1) / std::max(1e-6f, k1);
}

struct Area {
  float x0, y0, x1, y1;
};

// Paints the shape `dist` inside `box` with per-pixel colour `fill`. `soft`
// widens the edge's ramp (1 = a crisp anti-aliased edge; more = a blur, for shadows and glows).
template <class Dist, class Fill>
void Shape(Canvas& c, Area b, Dist dist, Fill fill, float soft = 1) {
  int x0 = std::max(0, static_cast<int>(std::floor(b.x0 - soft))), y0 = std::max(0, static_cast<int>(std::floor(b.y0 - soft)));
  int x1 = std::min(c.width() - 1, static_cast<int>(std::ceil(b.x1 + soft)));
  int y1 = std::min(c.height() - 1, static_cast<int>(std::ceil(b.y1 + soft)));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float cov = Clamp(0.5f - dist(px, py) / soft, 0, 1);
      if (cov <= 0) continue;
      Color col = fill(px, py);
      if (col.a > 0) c.blend(x, y, col, cov);
    }
}
template <class Dist>
void Shape(Canvas& c, Area b, Dist dist, Color col, float soft = 1) {
  Shape(c, b, dist, [col](float, float) { return col; }, soft);
}

// A colour running from `top` at y0 to `bottom` at y1.
auto Vertical(Color top, Color bottom, float y0, float y1) {
  return [=](float, float py) { return Mix(top, bottom, Clamp((py - y0) / (y1 - y0), 0, 1)); };
}

// ---- The classic ball --------------------------------------------------------
// Twelve black pentagons and twenty white hexagons: a pixel belongs to the
// face whose plane its ray meets first (a truncated icosahedron). Seams lie
// where two faces nearly tie.
struct BallFaces {
  std::vector<std::array<float, 3>> dirs;
  std::vector<bool> black;
};

const BallFaces& Faces() {
  static const BallFaces faces = [] {
    BallFaces f;
    const float p = 1.6180340f;
    std::vector<std::array<float, 3>> corners;
    for (float s1 : {-1.f, 1.f})
      for (float s2 : {-1.f, 1.f}) {
        corners.push_back({0, s1, s2 * p});
        corners.push_back({s1, s2 * p, 0});
        corners.push_back({s1 * p, 0, s2});
      }
    auto add = [&](std::array<float, 3> v, bool black, float inradius) {
      float l = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]) * inradius;
      f.dirs.push_back({v[0] / l, v[1] / l, v[2] / l});
      f.black.push_back(black);
    };
    // Pentagons on the icosahedron's corners, hexagons on its faces (three
    // corners an edge apart from each other; the edge is 2 long).
    for (auto& v : corners) add(v, true, 2.32744f);
    auto near = [&](size_t a, size_t b) {
      float d = 0;
      for (int k = 0; k < 3; ++k) d += (corners[a][k] - corners[b][k]) * (corners[a][k] - corners[b][k]);
      return std::fabs(d - 4) < 0.01f;
    };
    for (size_t a = 0; a < corners.size(); ++a)
      for (size_t b = a + 1; b < corners.size(); ++b)
        for (size_t c = b + 1; c < corners.size(); ++c)
          if (near(a, b) && near(b, c) && near(a, c))
            add({corners[a][0] + corners[b][0] + corners[c][0], corners[a][1] + corners[b][1] + corners[c][1],
                 corners[a][2] + corners[b][2] + corners[c][2]},
                false, 2.26728f);
    return f;
  }();
  return faces;
}

// A shaded ball of radius r at (cx, cy); `turn` spins the pattern about the view axis.
void PaintBall(Canvas& c, float cx, float cy, float r, float turn = 0.35f) {
  const BallFaces& f = Faces();
  // Tilt so a pentagon faces the viewer a little off centre.
  const float tilt = 0.55f, ct = std::cos(tilt), st = std::sin(tilt), cz = std::cos(turn), sz = std::sin(turn);
  // (0, 1, phi) rotated onto the view axis, roughly: rotate about x by the angle of that corner.
  const float lean = std::atan2(1.f, 1.6180340f);
  const float cl = std::cos(lean), sl = std::sin(lean);
  const float lx = -0.45f, ly = -0.62f, lz = 0.64f;  // light from the upper left
  const int n = 3;
  int x0 = std::max(0, static_cast<int>(cx - r - 2)), x1 = std::min(c.width() - 1, static_cast<int>(cx + r + 2));
  int y0 = std::max(0, static_cast<int>(cy - r - 2)), y1 = std::min(c.height() - 1, static_cast<int>(cy + r + 2));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float sr = 0, sg = 0, sb = 0;
      int hits = 0;
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) {
          float u = (x + (sx + 0.5f) / n - cx) / r, v = (y + (sy + 0.5f) / n - cy) / r;
          float d2 = u * u + v * v;
          if (d2 > 1) continue;
          ++hits;
          float nz = std::sqrt(1 - d2);
          float vx = u, vy = -v, vz = nz;  // view space, y up
          // Into the ball's own frame: spin about z, tilt about y, lean about x.
          float ax = vx * cz - vy * sz, ay = vx * sz + vy * cz, az = vz;
          float bx = ax * ct + az * st, by = ay, bz = -ax * st + az * ct;
          float px = bx, py = by * cl + bz * sl, pz = -by * sl + bz * cl;
          float best = -1, second = -1;
          int face = 0;
          for (size_t i = 0; i < f.dirs.size(); ++i) {
            float s = px * f.dirs[i][0] + py * f.dirs[i][1] + pz * f.dirs[i][2];
            if (s > best) second = best, best = s, face = static_cast<int>(i);
            else if (s > second) second = s;
          }
          float diffuse = std::max(0.f, vx * lx - vy * ly + vz * lz);
          float light = 0.38f + 0.62f * diffuse;
          // Highlight: the light's reflection towards the viewer.
          float rz = 2 * diffuse * vz - lz;
          float spec = std::pow(std::max(0.f, rz), 24.f) * 0.55f;
          float rim = Smooth(0.75f, 1.0f, std::sqrt(d2)) * 0.28f;
          Color base = f.black[face] ? Rgb(28, 30, 36) : Rgb(248, 248, 250);
          float seam = (best - second) / best;
          if (seam < 0.012f) base = Mix(Rgb(70, 72, 80), base, seam / 0.012f * 0.5f);
          float k = light * (1 - rim);
          sr += base.r * k + spec, sg += base.g * k + spec, sb += base.b * k + spec;
        }
      if (!hits) continue;
      float inv = 1.f / hits;
      c.blend(x, y, {sr * inv, sg * inv, sb * inv, 1}, static_cast<float>(hits) / (n * n));
    }
  // A dark edge keeps the ball readable on white.
  Shape(c, {cx - r - 2, cy - r - 2, cx + r + 2, cy + r + 2},
        [=](float px, float py) { return std::fabs(CircleD(px, py, cx, cy, r - 0.6f)) - 0.9f; }, Rgb(20, 22, 28, 200));
}

// ---- Stadium at night ------------------------------------------------------------
// The pitch seen from the side stand: screen y = horizon + kHeight / depth,
// screen x = centre + X * kFocal / depth (metres).
constexpr float kHorizon = 240, kHeight = 9900, kFocal = 823;
constexpr float kNear = 22, kFar = 90;  // depths of the near and far touchlines

Vector2 Project(float X, float depth) { return {640 + X * kFocal / depth, kHorizon + kHeight / depth}; }

// Where the stand meets the advertising boards, and the boards the grass, across the screen.
float BoardTop(float x) {
  float out = std::max(0.f, std::max(137 - x, x - 1143)) / 137;
  return 335.5f + out * 26;
}
float GrassTop(float x) {
  float out = std::max(0.f, std::max(137 - x, x - 1143)) / 137;
  return 344 + out * 29;
}

void PaintSky(Canvas& c) {
  Image& img = c.image();
  for (int y = 0; y < 400; ++y) {
    float t = y / 330.f;
    Color row = Mix(Rgb(4, 8, 24), Rgb(26, 48, 100), Clamp(t, 0, 1) * Clamp(t, 0, 1));
    for (int x = 0; x < img.width; ++x) img.set(x, y, row);
  }
  // Light spilling up out of the bowl over the roof.
  for (int y = 100; y < 240; ++y) {
    float a = 0.22f * Smooth(100, 200, static_cast<float>(y));
    for (int x = 0; x < img.width; ++x) c.blend(x, y, Rgb(70, 100, 170), a * (0.7f + 0.3f * std::cos((x - 640) / 640.f * 1.2f)));
  }
  // A few faint stars high up, away from the title.
  for (int i = 0; i < 90; ++i) {
    float x = Hash(i, 1) * 1280, y = Hash(i, 2) * 150;
    if (std::fabs(x - 640) < 380 && y > 20) continue;
    float a = 0.25f + 0.5f * Hash(i, 3);
    c.fillCircle(x, y, 0.6f + Hash(i, 4) * 0.8f, WithAlpha(Rgb(220, 230, 255), a));
  }
}

// Light thrown up into the haze by a bank of lamps.
// Added as light ("screen": brightens, never past white), row by row over the circle only.
void Glow(Canvas& c, float cx, float cy, float radius, Color col, float strength) {
  Image& img = c.image();
  int y0 = std::max(0, static_cast<int>(cy - radius)), y1 = std::min(img.height - 1, static_cast<int>(cy + radius));
  for (int y = y0; y <= y1; ++y) {
    float dy = y + 0.5f - cy, span = std::sqrt(std::max(0.f, radius * radius - dy * dy));
    int x0 = std::max(0, static_cast<int>(cx - span)), x1 = std::min(img.width - 1, static_cast<int>(cx + span));
    for (int x = x0; x <= x1; ++x) {
      float dx = x + 0.5f - cx, t = 1 - std::sqrt(dx * dx + dy * dy) / radius;
      if (t <= 0) continue;
      float a = strength * t * t;
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      p[0] = static_cast<uint8_t>(p[0] + (255 - p[0]) * col.r * a);
      p[1] = static_cast<uint8_t>(p[1] + (255 - p[1]) * col.g * a);
      p[2] = static_cast<uint8_t>(p[2] + (255 - p[2]) * col.b * a);
      p[3] = static_cast<uint8_t>(p[3] + (255 - p[3]) * a);
    }
  }
}

// A lattice mast with a bank of lamps; `s` scales it (nearer masts are bigger).
void PaintTower(Canvas& c, float x, float topY, float footY, float s) {
  Color steel = Rgb(34, 42, 62);
  float headW = 74 * s, headH = 36 * s;
  float legTop = topY + headH, half0 = 6 * s, half1 = 14 * s;
  // The haze lit by the lamps, behind the mast.
  Glow(c, x, topY + headH / 2, 340 * s, Rgb(110, 140, 220), 0.6f);
  Glow(c, x, topY + headH / 2, 150 * s, Rgb(220, 232, 255), 0.6f);
  Vector2 l0{x - half0, legTop}, r0{x + half0, legTop}, l1{x - half1, footY}, r1{x + half1, footY};
  float w = 2.4f * s;
  c.line(l0, l1, w, steel);
  c.line(r0, r1, w, steel);
  int rungs = static_cast<int>((footY - legTop) / (18 * s));
  for (int i = 0; i < rungs; ++i) {
    float t0 = static_cast<float>(i) / rungs, t1 = static_cast<float>(i + 1) / rungs;
    Vector2 a{l0.x + (l1.x - l0.x) * t0, l0.y + (l1.y - l0.y) * t0};
    Vector2 b{r0.x + (r1.x - r0.x) * t1, r0.y + (r1.y - r0.y) * t1};
    Vector2 a2{l0.x + (l1.x - l0.x) * t1, l0.y + (l1.y - l0.y) * t1};
    c.line(a, b, w * 0.6f, steel);
    c.line(a2, b, w * 0.6f, steel);
  }
  c.fillRoundRect(x - headW / 2 - 3 * s, topY - 3 * s, headW + 6 * s, headH + 6 * s, 3 * s, steel);
  c.fillRect(x - headW / 2, topY, headW, headH, Rgb(255, 236, 190));
  const int cols = 5, rows = 3;
  float cw = headW / cols, rh = headH / rows;
  for (int j = 0; j < rows; ++j)
    for (int i = 0; i < cols; ++i) c.fillCircle(x - headW / 2 + (i + 0.5f) * cw, topY + (j + 0.5f) * rh, cw * 0.36f, Rgb(255, 255, 255));
  // Bloom over the lamps themselves.
  Glow(c, x, topY + headH / 2, 64 * s, Rgb(255, 255, 250), 0.75f);
}

void PaintStands(Canvas& c) {
  Image& img = c.image();
  // Stand concrete, darker towards the roof.
  for (int x = 0; x < img.width; ++x) {
    float bt = BoardTop(static_cast<float>(x));
    for (int y = static_cast<int>(bt - 168); y < static_cast<int>(std::ceil(bt)); ++y) {
      float off = bt - y;  // height above the boards
      Color col = Mix(Rgb(30, 36, 54), Rgb(16, 20, 34), Clamp(off / 160, 0, 1));
      if (off > 66 && off < 80) col = Rgb(12, 15, 26);  // the tier's front wall
      if (off >= 145) col = Rgb(10, 13, 22);             // the roof's fascia
      c.blend(x, y, col, Clamp(bt - y, 0, 1));
    }
  }
  // The boxes between the tiers, with lit windows.
  for (int x = 4; x < img.width; x += 14) {
    float bt = BoardTop(static_cast<float>(x));
    c.fillRect(static_cast<float>(x), bt - 76, 9, 6, WithAlpha(Rgb(255, 214, 150), 0.35f + 0.3f * Hash(x, 9)));
  }
  // The crowd: a head and shoulders per seat, most seats full.
  const Color shirts[] = {Rgb(220, 40, 50), Rgb(240, 240, 240), Rgb(30, 90, 200), Rgb(250, 200, 40),
                          Rgb(40, 160, 80), Rgb(60, 60, 70),    Rgb(230, 120, 40), Rgb(120, 60, 160)};
  const Color skins[] = {Rgb(235, 190, 150), Rgb(200, 150, 110), Rgb(150, 100, 70), Rgb(95, 65, 45)};
  auto rowOf = [](int r) { return r < 12 ? 6 + r * 5.1f : 86 + (r - 12) * 5.1f; };
  for (int r = 0; r < 24; ++r) {
    float off = rowOf(r);
    float dim = 0.5f - 0.01f * r;  // the lights fall off up the stand
    for (int i = 0; i < 1280 / 5 + 1; ++i) {
      if (Hash(i, r * 7 + 1) < 0.1f) continue;  // empty seat
      float x = i * 5.f + (r % 2) * 2.5f + (Hash(i, r) - 0.5f) * 1.5f;
      float y = BoardTop(x) - off;
      Color shirt = shirts[static_cast<int>(Hash(i, r + 50) * 8) % 8];
      Color skin = skins[static_cast<int>(Hash(i, r + 90) * 4) % 4];
      Area seat{x - 2.5f, y - 4, x + 2.5f, y + 3.5f};
      Shape(c, seat, [=](float px, float py) { return RoundRectD(px, py, x - 2.1f, y - 0.5f, 4.2f, 3.6f, 1.2f); }, Shade(shirt, dim));
      Shape(c, seat, [=](float px, float py) { return CircleD(px, py, x, y - 2.2f, 1.45f); }, Shade(skin, dim));
    }
  }
  // A few camera flashes, kept out of the middle where the title sits.
  for (int i = 0; i < 36; ++i) {
    float x = Hash(i, 301) * 1280, off = 8 + Hash(i, 302) * 130;
    if (std::fabs(x - 640) < 420) continue;
    float y = BoardTop(x) - off;
    Glow(c, x, y, 7, Rgb(255, 255, 255), 0.9f);
    c.fillCircle(x, y, 1.2f, Rgb(255, 255, 255));
  }
  // The roof's underside lights.
  for (int x = 10; x < img.width; x += 40) {
    float bt = BoardTop(static_cast<float>(x));
    c.fillCircle(static_cast<float>(x), bt - 147, 1.6f, Rgb(255, 250, 230));
    Glow(c, static_cast<float>(x), bt - 147, 14, Rgb(255, 240, 210), 0.35f);
  }
  // Advertising boards between the stand and the grass.
  const Color boards[] = {Rgb(0, 90, 200), Rgb(210, 30, 40), Rgb(240, 180, 0), Rgb(0, 140, 80)};
  for (int x = 0; x < img.width; ++x) {
    float bt = BoardTop(static_cast<float>(x)), gt = GrassTop(static_cast<float>(x));
    int panel = static_cast<int>(std::floor((x - 40) / 150.f));
    Color col = boards[((panel % 4) + 4) % 4];
    for (int y = static_cast<int>(bt); y < static_cast<int>(std::ceil(gt)); ++y) {
      float t = (y - bt) / (gt - bt);
      Color px = Shade(col, 1.05f - 0.35f * t);
      if (t > 0.35f && t < 0.6f && (x / 3) % 7 != 0) px = Mix(px, Rgb(255, 255, 255), 0.55f);  // a lettering band
      c.blend(x, y, px, Clamp(gt - y, 0, 1));
    }
  }
}

void PaintGrass(Canvas& c) {
  Image& img = c.image();
  const float stripe = 105.f / 18;  // mown bands across the pitch's length
  const Color dark = Rgb(34, 112, 44), bright = Rgb(52, 146, 58);
  for (int y = static_cast<int>(kHorizon + kHeight / 96); y < img.height; ++y) {
    float depth = kHeight / (y + 0.5f - kHorizon);
    float near = Clamp((kFar + 6 - depth) / (kFar - kNear + 6), 0, 1);  // 0 far, 1 near
    float foot = depth / kFocal / stripe;  // one pixel, in bands
    bool pitchRow = depth >= kNear && depth <= kFar;
    for (int x = 0; x < img.width; ++x) {
      float gt = GrassTop(static_cast<float>(x));
      if (y + 1 <= gt) continue;
      float X = (x + 0.5f - 640) * depth / kFocal;
      float band = (X + 52.5f) / stripe;
      float frac = band - std::floor(band);
      // Light in the first half of a band, dark in the second, the edges smoothed over a pixel.
      float edge = std::min(std::min(frac, 1 - frac), std::fabs(frac - 0.5f));
      float light = frac < 0.5f ? 1.f : 0.f;
      if (edge < foot) light = 0.5f + (light - 0.5f) * edge / foot;
      Color g = Mix(dark, bright, light);
      // Floodlit in the middle, falling off to the sides and far away; duller off the pitch.
      float spread = std::fabs(x - 640.f) / 800;
      float k = (0.7f + 0.26f * near) * (1.05f - 0.32f * spread * spread);
      if (!pitchRow || std::fabs(X) > 52.5f) k *= 0.86f;
      float grain = (Hash(x, y) - 0.5f) * 0.035f;
      c.blend(x, y, {g.r * k + grain, g.g * k + grain, g.b * k + grain, 1}, Clamp(y + 1 - gt, 0, 1));
    }
  }
}

// A pitch line: a 20 cm strip of ground between two points, projected
// corner by corner so it thins into the distance as a painted line does.
void GroundStrip(Canvas& c, float X0, float D0, float X1, float D1) {
  float dx = X1 - X0, dd = D1 - D0, len = std::hypot(dx, dd);
  if (len <= 0) return;
  float nx = -dd / len * 0.1f, nd = dx / len * 0.1f;
  // Far lines would vanish under a pixel: keep them at least that wide.
  auto widen = [](float D) { return std::max(1.f, 1.4f / (0.2f * kFocal / D)); };
  float w0 = widen(D0), w1 = widen(D1);
  std::vector<Vector2> quad = {Project(X0 + nx * w0, D0 + nd * w0), Project(X1 + nx * w1, D1 + nd * w1),
                               Project(X1 - nx * w1, D1 - nd * w1), Project(X0 - nx * w0, D0 - nd * w0)};
  Area b{1e9f, 1e9f, -1e9f, -1e9f};
  for (auto& q : quad) b = {std::min(b.x0, q.x), std::min(b.y0, q.y), std::max(b.x1, q.x), std::max(b.y1, q.y)};
  Shape(c, b, [&](float px, float py) { return PolygonD(px, py, quad); }, Rgb(240, 245, 240, 225));
}

void GroundLine(Canvas& c, float X0, float D0, float X1, float D1) { GroundStrip(c, X0, D0, X1, D1); }

void GroundArc(Canvas& c, float X, float D, float r, float a0, float a1) {
  const int steps = 40;
  for (int i = 0; i < steps; ++i) {
    // Each piece overlaps the next a little so no seam shows between them.
    float t0 = a0 + (a1 - a0) * (i - 0.08f) / steps, t1 = a0 + (a1 - a0) * (i + 1.08f) / steps;
    GroundStrip(c, X + r * std::cos(t0), D + r * std::sin(t0), X + r * std::cos(t1), D + r * std::sin(t1));
  }
}

void PaintLines(Canvas& c) {
  const float mid = (kNear + kFar) / 2;
  GroundLine(c, -52.5f, kFar, 52.5f, kFar);
  GroundLine(c, -52.5f, kNear, 52.5f, kNear);
  for (float s : {-1.f, 1.f}) {
    GroundLine(c, s * 52.5f, kFar, s * 52.5f, kNear);
    // Penalty and goal areas.
    GroundLine(c, s * 52.5f, mid - 20.16f, s * 36, mid - 20.16f);
    GroundLine(c, s * 36, mid - 20.16f, s * 36, mid + 20.16f);
    GroundLine(c, s * 36, mid + 20.16f, s * 52.5f, mid + 20.16f);
    GroundLine(c, s * 52.5f, mid - 9.16f, s * 47, mid - 9.16f);
    GroundLine(c, s * 47, mid - 9.16f, s * 47, mid + 9.16f);
    GroundLine(c, s * 47, mid + 9.16f, s * 52.5f, mid + 9.16f);
    // The arc outside the penalty area.
    float open = std::acos(5.5f / 9.15f);
    if (s < 0) GroundArc(c, -41.5f, mid, 9.15f, -open, open);
    else GroundArc(c, 41.5f, mid, 9.15f, kPi - open, kPi + open);
    Vector2 spot = Project(s * 41.5f, mid);
    c.fillCircle(spot.x, spot.y, 2.5f, Rgb(240, 245, 240, 225));
  }
  GroundLine(c, 0, kFar, 0, kNear);
  GroundArc(c, 0, mid, 9.15f, 0, 2 * kPi);
  Vector2 centre = Project(0, mid);
  c.fillCircle(centre.x, centre.y, 3, Rgb(240, 245, 240, 230));
}

// Darkens the edges so white text over the picture reads.
void Vignette(Canvas& c) {
  Image& img = c.image();
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      float u = (x + 0.5f - 640) / 700, v = (y + 0.5f - 360) / 470;
      float k = 1 - 0.62f * Smooth(0.55f, 1.25f, std::sqrt(u * u + v * v));
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
      for (int ch = 0; ch < 3; ++ch) p[ch] = static_cast<uint8_t>(p[ch] * k + 0.5f);
      p[3] = 255;
    }
}

Image Background() {
  Canvas c(1280, 720, Rgb(0, 0, 0));
  PaintSky(c);
  // Far masts behind the stand's corners, the near ones bigger at the edges.
  PaintTower(c, 200, 66, 200, 0.8f);
  PaintTower(c, 1080, 66, 200, 0.8f);
  PaintTower(c, 52, 18, 230, 1.15f);
  PaintTower(c, 1228, 18, 230, 1.15f);
  PaintStands(c);
  PaintGrass(c);
  PaintLines(c);
  Vignette(c);
  return c.take();
}

// ---- Title -----------------------------------------------------------------------
// Letters are drawn once into a coverage mask, slanted, then grown for the
// outline and shadow by taking the most coverage over a ring of offsets.
struct Mask {
  int w, h;
  std::vector<float> a;
  float at(int x, int y) const { return x < 0 || y < 0 || x >= w || y >= h ? 0 : a[static_cast<size_t>(y) * w + x]; }
};

Mask TextMask(int w, int h, const std::string& s, float cx, float cy, float px, float slant) {
  Canvas t(w, h);
  t.text(s, cx, cy, px, Rgb(255, 255, 255));
  Mask m{w, h, std::vector<float>(static_cast<size_t>(w) * h, 0)};
  const Image& img = t.image();
  for (int y = 0; y < h; ++y) {
    float shift = (y - cy) * slant;  // leans the letters forward
    for (int x = 0; x < w; ++x) {
      float sx = x + shift;
      int ix = static_cast<int>(std::floor(sx));
      float f = sx - ix;
      auto alpha = [&](int xx) { return xx < 0 || xx >= w ? 0.f : img.rgba[(static_cast<size_t>(y) * w + xx) * 4 + 3] / 255.f; };
      m.a[static_cast<size_t>(y) * w + x] = alpha(ix) * (1 - f) + alpha(ix + 1) * f;
    }
  }
  return m;
}

// Strokes far thicker than `r` are grown fully by copies shifted round one
// ring of radius r: the copies overlap, leaving no gaps inside the ring.
Mask Grow(const Mask& m, float r) {
  Mask g = m;
  // Only the rows and columns near letters can change.
  int x0 = m.w, x1 = -1, y0 = m.h, y1 = -1;
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x)
      if (m.a[static_cast<size_t>(y) * m.w + x] > 0) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  if (x1 < 0) return g;
  int pad = static_cast<int>(std::ceil(r)) + 1;
  x0 = std::max(0, x0 - pad), x1 = std::min(m.w - 1, x1 + pad), y0 = std::max(0, y0 - pad), y1 = std::min(m.h - 1, y1 + pad);
  std::vector<std::pair<int, int>> offsets;
  int n = std::max(8, static_cast<int>(r * 4));
  for (int i = 0; i < n; ++i)
    offsets.push_back({static_cast<int>(std::lround(r * std::cos(2 * kPi * i / n))), static_cast<int>(std::lround(r * std::sin(2 * kPi * i / n)))});
  std::sort(offsets.begin(), offsets.end());
  offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
  for (auto [dx, dy] : offsets)
    for (int y = y0; y <= y1; ++y) {
      float* out = &g.a[static_cast<size_t>(y) * m.w];
      for (int x = x0; x <= x1; ++x) {
        float v = m.at(x + dx, y + dy);
        if (v > out[x]) out[x] = v;
      }
    }
  return g;
}

template <class Fill>
void Composite(Canvas& c, const Mask& m, int dx, int dy, Fill fill) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      float v = m.at(x - dx, y - dy);
      if (v > 0) c.blend(x, y, fill(x + 0.5f, y + 0.5f), v);
    }
}

Image Title() {
  const int w = 1024, h = 256;
  Canvas c(w, h);
  const float capY = 92, px = 178, slant = 0.16f;
  Mask letters = TextMask(w, h, "PITCHSIDE", 512, capY, px, slant);
  Mask rim = Grow(letters, 4);
  Mask outline = Grow(letters, 11);
  Composite(c, outline, 5, 9, [](float, float) { return Rgb(0, 0, 0, 120); });
  Composite(c, outline, 0, 0, [](float, float) { return Rgb(8, 18, 48); });
  Composite(c, rim, 0, 0, [](float, float) { return Rgb(255, 255, 255); });
  const float top = capY - 62, bottom = capY + 62;
  Composite(c, letters, 0, 0, [=](float, float py) {
    float t = Clamp((py - top) / (bottom - top), 0, 1);
    // A glossy split: light gold above the middle, deeper gold below.
    Color col = t < 0.48f ? Mix(Rgb(255, 246, 170), Rgb(255, 214, 60), t / 0.48f)
                          : Mix(Rgb(246, 170, 10), Rgb(214, 110, 0), (t - 0.48f) / 0.52f);
    return col;
  });

  // The tag line on a slanted ribbon, a ball at either end.
  const float by = 204, bh = 44, bw = 600;
  auto ribbon = [=](float ox) {
    return std::vector<Vector2>{{512 - bw / 2 + 14 + ox, by - bh / 2}, {512 + bw / 2 + 14 + ox, by - bh / 2},
                                {512 + bw / 2 - 14 + ox, by + bh / 2}, {512 - bw / 2 - 14 + ox, by + bh / 2}};
  };
  Area rb{512 - bw / 2 - 30, by - bh / 2 - 12, 512 + bw / 2 + 30, by + bh / 2 + 14};
  auto outer = ribbon(0);
  Shape(c, rb, [&](float x, float y) { return PolygonD(x - 4, y - 6, outer) - 5; }, Rgb(0, 0, 0, 110), 4);
  Shape(c, rb, [&](float x, float y) { return PolygonD(x, y, outer) - 5; }, Rgb(8, 18, 48));
  Shape(c, rb, [&](float x, float y) { return PolygonD(x, y, outer); }, Vertical(Rgb(230, 40, 50), Rgb(160, 16, 30), by - bh / 2, by + bh / 2));
  Shape(c, rb, [&](float x, float y) { return std::max(PolygonD(x, y, outer) + 3, y - by); }, Rgb(255, 255, 255, 50));
  c.text("INTERNATIONAL FOOTBALL", 514, by + 2, 38, Rgb(0, 0, 0, 110));
  c.text("INTERNATIONAL FOOTBALL", 512, by, 38, Rgb(255, 255, 255));
  for (float s : {-1.f, 1.f}) {
    float bx = 512 + s * (bw / 2 + 22);
    c.fillCircle(bx + 3, by + 5, 33, Rgb(0, 0, 0, 90));
    c.fillCircle(bx, by, 33, Rgb(8, 18, 48));
    PaintBall(c, bx, by, 29, s < 0 ? 0.2f : 0.9f);
  }
  return c.take();
}

// ---- Buttons -----------------------------------------------------------------------
struct Gloss {
  Color top, bottom, rim;
};

Image WideButton(Gloss g) {
  const float w = 512, h = 128;
  Canvas c(512, 128);
  const float x = 10, y = 6, bw = w - 20, bh = h - 24, r = 34, lip = 7;
  Area all{0, 0, w, h};
  // Soft shadow, the darker rim (whose bottom shows as a lip), the body, its sheen.
  Shape(c, all, [=](float px, float py) { return RoundRectD(px, py, x + 2, y + 9, bw - 4, bh + 2, r); }, Rgb(0, 0, 0, 120), 9);
  Shape(c, all, [=](float px, float py) { return RoundRectD(px, py, x, y, bw, bh + lip, r); }, g.rim);
  const float ix = x + 4, iy = y + 4, iw = bw - 8, ih = bh - 6;
  Shape(c, all, [=](float px, float py) { return RoundRectD(px, py, ix, iy, iw, ih, r - 4); }, Vertical(g.top, g.bottom, iy, iy + ih));
  Shape(
      c, all, [=](float px, float py) { return RoundRectD(px, py, ix + 12, iy + 4, iw - 24, ih * 0.42f, r - 10); },
      [=](float, float py) { return WithAlpha(Rgb(255, 255, 255), 0.38f - 0.3f * Clamp((py - iy) / (ih * 0.45f), 0, 1)); });
  // A bright line along the top inner edge.
  Shape(c, all, [=](float px, float py) { return std::max(std::fabs(RoundRectD(px, py, ix, iy, iw, ih, r - 4) + 1.5f) - 1.2f, py - (iy + ih * 0.4f)); },
        Rgb(255, 255, 255, 150));
  return c.take();
}

const Gloss kGold{Rgb(255, 218, 70), Rgb(236, 138, 0), Rgb(140, 70, 0)};
const Gloss kGreen{Rgb(96, 222, 92), Rgb(22, 142, 52), Rgb(8, 78, 30)};
const Gloss kSlate{Rgb(82, 98, 126), Rgb(38, 46, 66), Rgb(14, 18, 28)};
const Gloss kBlue{Rgb(70, 170, 255), Rgb(10, 90, 200), Rgb(4, 40, 100)};
const Gloss kRed{Rgb(255, 96, 90), Rgb(196, 26, 34), Rgb(100, 8, 14)};

// A round glossy button filling a 128 x 128 picture; the icon goes on top.
Canvas RoundButton(Gloss g) {
  Canvas c(128, 128);
  const float m = 64;
  Area all{0, 0, 128, 128};
  Shape(c, all, [=](float px, float py) { return CircleD(px, py, m, m + 5, 56); }, Rgb(0, 0, 0, 120), 7);
  Shape(c, all, [=](float px, float py) { return CircleD(px, py, m, m + 2, 57); }, g.rim);
  Shape(c, all, [=](float px, float py) { return CircleD(px, py, m, m - 1, 52); }, Vertical(g.top, g.bottom, m - 52, m + 50));
  Shape(
      c, all, [=](float px, float py) { return EllipseD(px, py, m, m - 24, 38, 24); },
      [=](float, float py) { return WithAlpha(Rgb(255, 255, 255), 0.36f - 0.3f * Clamp((py - (m - 48)) / 46, 0, 1)); });
  return c;
}

// Draws an icon twice: a soft dark copy below, then the white one.
template <class Dist>
void Ink(Canvas& c, Dist dist, Color ink = Rgb(255, 255, 255)) {
  Area all{0, 0, 128, 128};
  Shape(c, all, [&](float px, float py) { return dist(px, py - 3); }, Rgb(0, 0, 0, 90), 2.5f);
  Shape(c, all, dist, ink);
}

Image Arrow(bool right) {
  Canvas c = RoundButton(kGold);
  float s = right ? 1.f : -1.f;
  Vector2 top{64 - s * 10, 38}, tip{64 + s * 14, 63}, bottom{64 - s * 10, 88};
  Ink(c, [=](float px, float py) { return std::min(SegmentD(px, py, top, tip), SegmentD(px, py, tip, bottom)) - 8; });
  return c.take();
}

// ---- Icons -----------------------------------------------------------------------------
float SpeakerD(float px, float py) {
  std::vector<Vector2> body = {{30, 53}, {44, 53}, {62, 37}, {62, 89}, {44, 73}, {30, 73}};
  return PolygonD(px, py, body) - 2.5f;
}

Image SoundIcon(bool on) {
  Canvas c = RoundButton(on ? kGreen : kSlate);
  if (on)
    Ink(c, [](float px, float py) {
      float d = SpeakerD(px, py);
      d = std::min(d, ArcD(px, py, 62, 63, 14, -0.8f, 0.8f, 6));
      d = std::min(d, ArcD(px, py, 62, 63, 27, -0.85f, 0.85f, 6));
      return d;
    });
  else
    Ink(c, [](float px, float py) {
      float d = SpeakerD(px, py);
      d = std::min(d, SegmentD(px, py, {74, 52}, {96, 74}) - 4);
      d = std::min(d, SegmentD(px, py, {96, 52}, {74, 74}) - 4);
      return d;
    });
  return c.take();
}

float NoteD(float px, float py) {
  // Two beamed notes.
  float d = EllipseD(px, py, 46, 83, 11, 8.5f);
  d = std::min(d, EllipseD(px, py, 80, 76, 11, 8.5f));
  d = std::min(d, SegmentD(px, py, {55, 82}, {55, 40}) - 3);
  d = std::min(d, SegmentD(px, py, {89, 75}, {89, 33}) - 3);
  d = std::min(d, PolygonD(px, py, {{52, 36}, {92, 28}, {92, 40}, {52, 48}}));
  return d;
}

Image MusicIcon(bool on) {
  Canvas c = RoundButton(on ? kGreen : kSlate);
  if (on) {
    Ink(c, NoteD);
  } else {
    Vector2 a{36, 36}, b{94, 94};
    // The slash cuts a gap through the note so the two read apart.
    Ink(c, [=](float px, float py) { return std::min(std::max(NoteD(px, py), -(SegmentD(px, py, a, b) - 8)), SegmentD(px, py, a, b) - 4); });
  }
  return c.take();
}

Image SettingsIcon() {
  Canvas c = RoundButton(kBlue);
  Ink(c, [](float px, float py) {
    float dx = px - 64, dy = py - 64, r = std::hypot(dx, dy), a = std::atan2(dy, dx);
    // Eight teeth: a wave on the rim, flattened into a square tooth.
    float wave = std::cos(a * 8);
    float tooth = Smooth(-0.25f, 0.25f, wave);
    float outer = 26 + 9 * tooth;
    float d = (r - outer) * 0.85f;
    return std::max(d, 11 - r);
  });
  return c.take();
}

Image ExitIcon() {
  Canvas c = RoundButton(kRed);
  Ink(c, [](float px, float py) {
    float d = ArcD(px, py, 64, 66, 25, -kPi / 2 + 0.75f, 1.5f * kPi - 0.75f, 8);
    return std::min(d, SegmentD(px, py, {64, 34}, {64, 62}) - 4.5f);
  });
  return c.take();
}

Image BackIcon() {
  Canvas c = RoundButton(kSlate);
  Ink(c, [](float px, float py) {
    float d = SegmentD(px, py, {40, 64}, {88, 64}) - 6;
    d = std::min(d, SegmentD(px, py, {40, 64}, {60, 44}) - 6);
    return std::min(d, SegmentD(px, py, {40, 64}, {60, 84}) - 6);
  });
  return c.take();
}

std::vector<Vector2> StarPoints(float cx, float cy, float outer, float inner) {
  std::vector<Vector2> pts;
  for (int i = 0; i < 10; ++i) {
    float a = -kPi / 2 + i * kPi / 5, r = i % 2 ? inner : outer;
    pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return pts;
}

Image StarIcon() {
  Canvas c = RoundButton(kGold);
  auto star = StarPoints(64, 66, 34, 14.5f);
  Ink(c, [&](float px, float py) { return PolygonD(px, py, star) - 2; });
  return c.take();
}

Image MoreIcon() {
  Canvas c = RoundButton(kBlue);
  Ink(c, [](float px, float py) {
    float d = 1e9f;
    for (float ox : {-14.f, 14.f})
      for (float oy : {-14.f, 14.f}) d = std::min(d, RoundRectD(px, py, 64 + ox - 10.5f, 64 + oy - 10.5f, 21, 21, 5));
    return d;
  });
  return c.take();
}

Image PolicyIcon() {
  Canvas c = RoundButton(kSlate);
  std::vector<Vector2> shield = {{64, 30}, {90, 39}, {89, 66}, {82, 83}, {64, 97}, {46, 83}, {39, 66}, {38, 39}};
  Ink(c, [&](float px, float py) {
    float d = PolygonD(px, py, shield) - 2;
    float tick = std::min(SegmentD(px, py, {51, 63}, {61, 73}), SegmentD(px, py, {61, 73}, {79, 52})) - 4.5f;
    return std::max(d, -tick);  // the tick is cut out of the shield
  });
  return c.take();
}

// ---- Panels and cards --------------------------------------------------------------------
Image Panel() {
  const float w = 768, h = 512, r = 30, head = 84;
  Canvas c(768, 512);
  Area all{0, 0, w, h};
  auto body = [=](float px, float py) { return RoundRectD(px, py, 3, 3, w - 6, h - 6, r); };
  Shape(c, all, body, Vertical(Rgb(18, 30, 62, 232), Rgb(6, 12, 30, 238), 3, h - 3));
  Area top{0, 0, w, head + 4};
  Shape(c, top, [=](float px, float py) { return std::max(body(px, py), py - head); },
        Vertical(Rgb(44, 96, 190, 245), Rgb(20, 50, 118, 245), 3, head));
  Shape(c, top, [=](float px, float py) { return std::max(std::max(body(px, py) + 6, py - head * 0.45f), -(py - 8)); },
        Rgb(255, 255, 255, 34));
  Shape(c, top, [=](float px, float py) { return std::max(body(px, py) + 1, std::fabs(py - head - 1) - 1.5f); }, Rgb(255, 206, 60));
  Shape(c, all, [=](float px, float py) { return std::fabs(body(px, py) + 1.5f) - 1.2f; }, Rgb(200, 220, 255, 120));
  return c.take();
}

Image Card() {
  const float w = 256, h = 320, r = 20, head = 58;
  Canvas c(256, 320);
  Area all{0, 0, w, h};
  auto body = [=](float px, float py) { return RoundRectD(px, py, 2, 2, w - 4, h - 4, r); };
  Shape(c, all, body, Vertical(Rgb(20, 34, 70, 220), Rgb(8, 14, 34, 228), 2, h - 2));
  Shape(c, all, [=](float px, float py) { return std::max(body(px, py), py - head); },
        Vertical(Rgb(30, 150, 255, 250), Rgb(10, 86, 200, 250), 2, head));
  Shape(c, all, [=](float px, float py) { return std::max(std::max(body(px, py) + 4, py - head * 0.45f), -(py - 6)); },
        Rgb(255, 255, 255, 40));
  Shape(c, all, [=](float px, float py) { return std::max(body(px, py) + 1, std::fabs(py - head - 1) - 1.2f); }, Rgb(150, 210, 255, 200));
  Shape(c, all, [=](float px, float py) { return std::fabs(body(px, py) + 1.5f) - 1.1f; }, Rgb(200, 220, 255, 110));
  return c.take();
}

Image Slot() {
  Canvas c(128, 80);
  Area all{0, 0, 128, 80};
  auto patch = [](float px, float py) { return RoundRectD(px, py, 4, 4, 120, 72, 8); };
  Shape(c, all, [&](float px, float py) { return patch(px, py - 3); }, Rgb(0, 0, 0, 100), 4);
  Shape(c, all, patch, Vertical(Rgb(58, 68, 92), Rgb(30, 36, 52), 4, 76));
  Shape(c, all, [&](float px, float py) { return std::fabs(patch(px, py) + 1.5f) - 1.1f; }, Rgb(190, 205, 230, 110));
  c.text("?", 65, 43, 62, Rgb(0, 0, 0, 120));
  c.text("?", 64, 40, 62, Rgb(200, 212, 235));
  return c.take();
}

// ---- Trophy ---------------------------------------------------------------------------
// Polished gold across a round body: u runs -1 (left edge) to 1 (right edge).
Color Gold(float u) {
  const Color deep = Rgb(120, 64, 4), mid = Rgb(214, 150, 30), light = Rgb(255, 222, 110), shine = Rgb(255, 250, 225);
  u = Clamp(u, -1, 1);
  if (u < -0.75f) return Mix(deep, mid, (u + 1) / 0.25f);
  if (u < -0.42f) return Mix(mid, light, (u + 0.75f) / 0.33f);
  if (u < -0.3f) return Mix(light, shine, (u + 0.42f) / 0.12f);
  if (u < -0.1f) return Mix(shine, light, (u + 0.3f) / 0.2f);
  if (u < 0.45f) return Mix(light, mid, (u + 0.1f) / 0.55f);
  if (u < 0.8f) return Mix(mid, deep, (u - 0.45f) / 0.35f);
  return Mix(deep, mid, (u - 0.8f) / 0.2f);  // light bounced back at the far edge
}

// Half the cup's width at height y (bowl, stem, knob, foot).
float CupHalf(float y) {
  if (y < 30) return 0;
  if (y < 150) {
    float t = (y - 30) / 120;
    return 12 + 66 * std::pow(std::max(0.f, 1 - t * t), 0.7f) * (1 - 0.12f * t);
  }
  if (y < 196) {
    float k = std::exp(-std::pow((y - 172) / 7, 2.f));
    return 11 + 10 * k;
  }
  if (y < 230) {
    float t = (y - 196) / 34;
    return 11 + 42 * t * t;
  }
  return 0;
}

Image Trophy() {
  Canvas c(256, 320);
  const float m = 128;
  Area all{0, 0, 256, 320};
  // The cup's edge as a distance: the gap to its half-width, scaled by the outline's slope.
  auto cup = [=](float px, float py) {
    float sy = Clamp(py, 31, 229), slope = (CupHalf(sy + 1) - CupHalf(sy - 1)) / 2;
    float d = (std::fabs(px - m) - CupHalf(py)) / std::sqrt(1 + slope * slope);
    return std::max(d, std::max(30 - py, py - 230));
  };
  auto gold = [&](float px, float py) { return Gold((px - m) / std::max(8.f, CupHalf(py))); };
  // Shadow on the ground, then the plinth.
  Shape(c, all, [=](float px, float py) { return EllipseD(px, py, m, 306, 100, 10); }, Rgb(0, 0, 0, 110), 6);
  std::vector<Vector2> plinth = {{m - 66, 232}, {m + 66, 232}, {m + 78, 302}, {m - 78, 302}};
  Shape(c, all, [&](float px, float py) { return PolygonD(px, py, plinth); },
        [=](float px, float) { return Mix(Rgb(58, 40, 30), Rgb(26, 16, 12), Clamp(std::fabs(px - m + 20) / 80, 0, 1)); });
  Shape(c, all, [=](float px, float py) { return RoundRectD(px, py, m - 72, 228, 144, 10, 3); },
        [&](float px, float) { return Gold((px - m) / 72); });
  Shape(c, all, [=](float px, float py) { return RoundRectD(px, py, m - 40, 254, 80, 26, 3); },
        [&](float px, float) { return Gold((px - m) / 40); });
  Shape(c, all, [=](float px, float py) { return RoundRectD(px, py, m - 34, 259, 68, 16, 2); }, Rgb(120, 70, 10, 120));
  // Handles behind the bowl's edge.
  for (float s : {-1.f, 1.f}) {
    float hx = m + s * 66;
    Shape(
        c, all, [=](float px, float py) { return std::max(std::fabs(CircleD(px, py, hx, 82, 27)) - 6.5f, -(s * (px - hx) + 2)); },
        [=](float px, float py) { return Gold(s * (std::hypot(px - hx, py - 82) - 27) / 7 * 0.8f - 0.2f); });
  }
  Shape(c, all, cup, gold);
  // The rim and the dark inside of the bowl.
  Shape(c, all, [=](float px, float py) { return EllipseD(px, py, m, 31, 77, 9); }, [&](float px, float) { return Gold((px - m) / 77); });
  Shape(c, all, [=](float px, float py) { return EllipseD(px, py, m, 31, 70, 6); },
        Vertical(Rgb(96, 52, 4), Rgb(170, 110, 20), 25, 37));
  // A band round the bowl and sparkles on its lit side.
  Shape(c, all, [&](float px, float py) { return std::max(cup(px, py) + 1, std::fabs(py - 118) - 3); },
        [&](float px, float py) { return Shade(gold(px, py), 0.7f); });
  for (const std::array<float, 3>& spark : {std::array<float, 3>{88, 70, 9}, {164, 40, 6}, {104, 204, 5}}) {
    const float sx = spark[0], sy = spark[1], sr = spark[2];
    Shape(c, all, [=](float px, float py) { return std::min(std::fabs(px - sx) + std::fabs(py - sy) * 5 - sr, std::fabs(py - sy) + std::fabs(px - sx) * 5 - sr) * 0.3f; },
          Rgb(255, 255, 255, 230));
  }
  return c.take();
}

// ---- Flags and shirts --------------------------------------------------------------------
Image FramedFlag(bool cup, int index) {
  const auto& teams = Book(cup);
  const int w = 256, h = 160;
  Image img = index >= 0 && index < static_cast<int>(teams.size()) ? RasterizeFlag(teams[index].flag, w, h, 3) : NeutralFlag(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &img.rgba[(static_cast<size_t>(y) * w + x) * 4];
      float u = (x + 0.5f) / w, v = (y + 0.5f) / h;
      // Cloth: a gentle ripple, light from the top left, a sheen across the upper half.
      float ripple = 1 + 0.07f * std::sin(u * 2 * kPi * 1.3f + v * 1.6f + 0.4f);
      float light = ripple * (1.04f - 0.12f * v);
      float sheen = 0.2f * Smooth(0.55f, 0.0f, u * 0.6f + v) * Smooth(0.0f, 0.12f, v);
      // The frame: a dark edge, then a fine light line inside it.
      float edge = std::min(std::min(x + 0.5f, w - x - 0.5f), std::min(y + 0.5f, h - y - 0.5f));
      float dark = edge < 3 ? 0.55f : edge < 5 ? 0.25f * (5 - edge) / 2 : 0;
      float line = std::fabs(edge - 5) < 0.8f ? 0.35f : 0;
      for (int ch = 0; ch < 3; ++ch) {
        float col = p[ch] / 255.f * light;
        col += (1 - col) * sheen;
        col = col * (1 - dark) + 0.06f * dark;
        col += (1 - col) * line;
        p[ch] = static_cast<uint8_t>(Clamp(col, 0, 1) * 255 + 0.5f);
      }
      p[3] = 255;
    }
  return img;
}

// The trim (collar, cuffs) stands apart from the shirt.
Color Trim(const Kit& k) {
  if (k.pattern != ShirtPattern::None) return k.patternColor;
  auto far = [&](Color a) { return std::fabs(Luminance(a) - Luminance(k.shirt)) + std::fabs(a.r - k.shirt.r) + std::fabs(a.b - k.shirt.b); };
  if (far(k.shorts) > 0.35f) return k.shorts;
  return Luminance(k.shirt) > 0.5f ? Shade(k.shirt, 0.55f) : Mix(k.shirt, Rgb(255, 255, 255), 0.7f);
}

// 1 in the odd bands of `u` (bands of `period` pixels), 0 in the even ones,
// smoothed over the pixel at each edge.
float Bands(float u, float period) {
  float f = u - std::floor(u);
  float v = static_cast<int>(std::floor(u)) & 1 ? 1.f : 0.f;
  float edge = std::min(f, 1 - f) * period;
  return edge < 0.5f ? 0.5f + (v - 0.5f) * edge / 0.5f : v;
}

// How much of the pattern colour shows at a point of the shirt (0 = shirt colour).
float PatternWeight(const Kit& k, float px, float py) {
  switch (k.pattern) {
    case ShirtPattern::None: return 0;
    case ShirtPattern::VStripes: return Bands((px - 128 + 11) / 22, 22);
    case ShirtPattern::Hoops: return Bands((py - 50) / 24, 24);
    case ShirtPattern::Sash: {
      // From the left shoulder down to the right hip.
      float d = (px - 80) * 0.8f - (py - 50) * 0.6f;
      return Clamp(0.5f - (std::fabs(d) - 20), 0, 1);
    }
    case ShirtPattern::Checks: {
      float a = Bands((px - 128) / 20, 20), b = Bands((py - 40) / 20, 20);
      return a + b - 2 * a * b;
    }
  }
  return 0;
}

Image Jersey(bool cup, int index) {
  const auto& teams = Book(cup);
  Kit kit;
  if (index >= 0 && index < static_cast<int>(teams.size())) kit = teams[index].kit;
  else kit.shirt = kit.shorts = Rgb(200, 200, 200);
  const int S = 256;
  Canvas c(S, S);
  // The right half, mirrored: back of the neck, shoulder, sleeve, cuff, underarm, side, hem.
  const std::vector<Vector2> half = {{128, 30}, {152, 30}, {196, 44}, {246, 98}, {214, 134}, {190, 114}, {188, 226}, {160, 230}};
  std::vector<Vector2> outline(half.begin(), half.end());
  outline.push_back({128, 232});
  for (int i = static_cast<int>(half.size()) - 1; i >= 1; --i) outline.push_back({S - half[i].x, half[i].y});
  // The shirt's distance field, worked out once: every layer below is clipped by it.
  std::vector<float> field(static_cast<size_t>(S) * S);
  for (int y = 0; y < S; ++y)
    for (int x = 0; x < S; ++x) field[static_cast<size_t>(y) * S + x] = PolygonD(x + 0.5f, y + 0.5f, outline) - 2;
  auto body = [&](float px, float py) {
    int x = static_cast<int>(px), y = static_cast<int>(py);
    return x < 0 || y < 0 || x >= S || y >= S ? 1e3f : field[static_cast<size_t>(y) * S + x];
  };
  Area all{0, 0, static_cast<float>(S), static_cast<float>(S)};
  Color trim = Trim(kit);
  Color edge = Luminance(kit.shirt) > 0.25f ? Shade(kit.shirt, 0.35f) : Mix(kit.shirt, Rgb(0, 0, 0), 0.6f);
  Shape(c, all, [&](float px, float py) { return body(px - 3, py - 6) + 1; }, Rgb(0, 0, 0, 90), 6);
  Shape(c, all, [&](float px, float py) { return body(px, py) - 3; }, WithAlpha(edge, 1));
  Shape(c, all, body, [&](float px, float py) {
    Color col = Mix(kit.shirt, kit.patternColor, PatternWeight(kit, px, py));
    // Round body: lit from the upper left, darker at the sides and the hem; the sleeves a touch darker.
    float dx = (px - 118) / 80;
    float shade = 1.06f - 0.22f * dx * dx - 0.1f * Clamp((py - 80) / 150, 0, 1);
    float out = std::fabs(px - 128) - 60;
    if (out > 0 && py < 150) shade = std::min(shade, 0.95f - 0.1f * Clamp(out / 60, 0, 1));
    return WithAlpha(Shade(col, shade), 1);
  });
  // Soft creases under the arms and a light fold from each shoulder.
  for (float s : {-1.f, 1.f}) {
    Vector2 a{128 + s * 62, 114}, b{128 + s * 48, 172};
    Area near{std::min(a.x, b.x) - 16, a.y - 16, std::max(a.x, b.x) + 16, b.y + 16};
    Shape(c, near, [&](float px, float py) { return std::max(SegmentD(px, py, a, b) - 6, body(px, py)); }, Rgb(0, 0, 0, 40), 8);
    Vector2 sa{128 + s * 40, 46}, sb{128 + s * 68, 100};
    Area lit{std::min(sa.x, sb.x) - 12, sa.y - 12, std::max(sa.x, sb.x) + 12, sb.y + 12};
    Shape(c, lit, [&](float px, float py) { return std::max(SegmentD(px, py, sa, sb) - 3, body(px, py)); }, Rgb(255, 255, 255, 30), 6);
  }
  // Cuffs: a band along each sleeve's end.
  for (float s : {-1.f, 1.f}) {
    Vector2 e0{128 + s * 118, 98}, e1{128 + s * 86, 134};
    float ex = e1.x - e0.x, ey = e1.y - e0.y, len = std::hypot(ex, ey);
    float nx = -ey / len * s, ny = ex / len * s;  // inwards, along the sleeve
    std::vector<Vector2> band = {e0, e1, {e1.x + nx * 14, e1.y + ny * 14}, {e0.x + nx * 14, e0.y + ny * 14}};
    Area cb{std::min(e0.x, e1.x) - 16, e0.y - 16, std::max(e0.x, e1.x) + 16, e1.y + 16};
    Shape(c, cb, [&](float px, float py) { return std::max(PolygonD(px, py, band), body(px, py)); }, WithAlpha(Shade(trim, 0.92f), 1));
  }
  // A crew neck: the inside of the back shows through the opening, a ribbed band round it.
  auto opening = [](float px, float py) { return std::max(EllipseD(px, py, 128, 34, 24, 17), 30 - py); };
  Area nb{96, 22, 160, 60};
  Shape(c, nb, [&](float px, float py) { return std::max(opening(px, py), body(px, py)); },
        Vertical(Shade(kit.shirt, 0.3f), Shade(kit.shirt, 0.5f), 30, 50));
  Shape(c, nb, [&](float px, float py) { return std::max(std::fabs(EllipseD(px, py, 128, 34, 24, 17) - 3) - 3.5f, body(px, py)); },
        [&](float, float py) { return WithAlpha(Shade(trim, py < 36 ? 0.75f : 1.0f), 1); });
  // A small crest on the chest.
  std::vector<Vector2> crest = {{150, 76}, {170, 76}, {170, 90}, {160, 98}, {150, 90}};
  Area kb{146, 72, 174, 102};
  Shape(c, kb, [&](float px, float py) { return PolygonD(px, py, crest) - 1; }, WithAlpha(trim, 1));
  Shape(c, kb, [&](float px, float py) { return PolygonD(px, py, crest) + 2.5f; }, WithAlpha(Shade(kit.shirt, 0.9f), 1));
  return c.take();
}
}  // namespace

std::string MenuFlagId(bool cup, int index) { return std::string("menu/flag/") + (cup ? "cup/" : "quick/") + std::to_string(index); }
std::string JerseyId(bool cup, int index) { return std::string("menu/jersey/") + (cup ? "cup/" : "quick/") + std::to_string(index); }

std::vector<TextureAsset> MenuTextures() {
  std::vector<TextureAsset> v = {
      {MenuIds::Background, Background},
      {MenuIds::Title, Title},
      {MenuIds::Button, [] { return WideButton(kGold); }},
      {MenuIds::ButtonGreen, [] { return WideButton(kGreen); }},
      {MenuIds::ButtonDark, [] { return WideButton(kSlate); }},
      {MenuIds::ArrowLeft, [] { return Arrow(false); }},
      {MenuIds::ArrowRight, [] { return Arrow(true); }},
      {MenuIds::Panel, Panel},
      {MenuIds::Card, Card},
      {MenuIds::SoundOn, [] { return SoundIcon(true); }},
      {MenuIds::SoundOff, [] { return SoundIcon(false); }},
      {MenuIds::MusicOn, [] { return MusicIcon(true); }},
      {MenuIds::MusicOff, [] { return MusicIcon(false); }},
      {MenuIds::Settings, SettingsIcon},
      {MenuIds::Exit, ExitIcon},
      {MenuIds::Back, BackIcon},
      {MenuIds::Star, StarIcon},
      {MenuIds::More, MoreIcon},
      {MenuIds::Policy, PolicyIcon},
      {MenuIds::Slot, Slot},
      {MenuIds::Trophy, Trophy},
      {MenuIds::Ball, [] {
         Canvas c(128, 128);
         PaintBall(c, 64, 64, 60);
         return c.take();
       }},
  };
  for (bool cup : {false, true}) {
    int n = static_cast<int>(Book(cup).size());
    for (int i = 0; i < n; ++i) {
      v.push_back({MenuFlagId(cup, i), [cup, i] { return FramedFlag(cup, i); }});
      v.push_back({JerseyId(cup, i), [cup, i] { return Jersey(cup, i); }});
    }
  }
  return v;
}

}  // namespace content
