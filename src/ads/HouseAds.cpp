/*
 * Paints the house ads' pictures in code and lists them as creatives. HouseAdCreatives registers
 * an art name under three texture ids, one per shape, and returns the base id with the headline
 * and link. The painter behind an id holds its own art name and shape; when run, it makes a canvas
 * of that shape's size and draws from back to front with the helpers here. Coordinates are pixels
 * with y growing downward, mostly given as fractions of the canvas.
 */
#include "ads/HouseAds.h"

#include <algorithm>
#include <cmath>

#include "content/Canvas.h"
#include "content/FlagRaster.h"
#include "content/Palette.h"
#include "content/TeamData.h"
#include "platform/core/Application.h"
#include "platform/render/Textures.h"

using content::Canvas;
using content::Rgb;
using platform::Color;
using platform::Image;

namespace {
enum class Shape { Fullscreen, Banner, Rectangle };

struct Size {
  int w, h;
};
Size SizeOf(Shape s) {
  if (s == Shape::Banner) return {640, 100};
  if (s == Shape::Rectangle) return {600, 500};
  return {1280, 720};
}

// A ball: white with dark patches.
void Ball(Canvas& c, float cx, float cy, float r) {
  // Drawn first and 4% larger, so the white disc on top leaves a thin dark outline.
  c.fillCircle(cx, cy, r * 1.04f, Rgb(20, 24, 30));
  c.fillCircle(cx, cy, r, Rgb(250, 250, 250));
  c.fillCircle(cx, cy, r * 0.3f, Rgb(30, 34, 40));
  for (int k = 0; k < 5; ++k) {
    // Five patches 72 degrees apart, the first a quarter turn back, straight above the centre.
    // Each reaches 0.78 + 0.2 = 0.98 of the radius, just inside the ball's edge.
    float a = k * 6.2832f / 5 - 1.5708f;
    c.fillCircle(cx + std::cos(a) * r * 0.78f, cy + std::sin(a) * r * 0.78f, r * 0.2f, Rgb(30, 34, 40));
  }
}

// The cup: a gold bowl on a stem and a dark base.
void Trophy(Canvas& c, float cx, float cy, float h) {
  Color gold = Rgb(246, 196, 58), deep = Rgb(196, 140, 24);
  float w = h * 0.62f;
  // The handles go down before the bowl, which then covers their inner halves. They widen the cup
  // to 1.48 * w, about 0.92 * h.
  c.fillRing(cx - w * 0.52f, cy - h * 0.28f, w * 0.14f, w * 0.22f, deep);
  c.fillRing(cx + w * 0.52f, cy - h * 0.28f, w * 0.14f, w * 0.22f, deep);
  c.fillPolygon({{cx - w * 0.5f, cy - h * 0.5f}, {cx + w * 0.5f, cy - h * 0.5f}, {cx + w * 0.3f, cy - h * 0.05f},
                 {cx + w * 0.08f, cy + h * 0.08f}, {cx - w * 0.08f, cy + h * 0.08f}, {cx - w * 0.3f, cy - h * 0.05f}},
                gold);
  // Stem, foot and base each overlap the part above by a little, so no gap shows. The base ends at
  // cy + h / 2, which makes `h` the full height of the cup.
  c.fillRect(cx - w * 0.06f, cy + h * 0.05f, w * 0.12f, h * 0.22f, deep);
  c.fillRoundRect(cx - w * 0.3f, cy + h * 0.25f, w * 0.6f, h * 0.1f, h * 0.02f, gold);
  c.fillRoundRect(cx - w * 0.4f, cy + h * 0.34f, w * 0.8f, h * 0.16f, h * 0.03f, Rgb(40, 30, 22));
  c.fillCircle(cx - w * 0.2f, cy - h * 0.36f, w * 0.06f, Rgb(255, 240, 180));
}

// A team's flag pasted at (x, y) with a thin dark frame.
void Flag(Canvas& c, const content::FlagSpec& flag, int x, int y, int w, int h) {
  c.fillRect(x - 2, y - 2, w + 4, h + 4, Rgb(10, 14, 20, 200));
  Image img = content::RasterizeFlag(flag, w, h, 2);
  for (int py = 0; py < h; ++py)
    for (int px = 0; px < w; ++px) {
      // Four bytes a pixel, rows packed without padding; the flag's own alpha is ignored and every
      // pixel is pasted opaque.
      const uint8_t* p = &img.rgba[(static_cast<size_t>(py) * w + px) * 4];
      c.blend(x + px, y + py, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1});
    }
}

// Stripes of grass under a night sky, the look every house ad shares; the
// grass starts at `horizon` (a fraction of the height), below the text.
void Backdrop(Canvas& c, Color top, Color bottom, float horizon) {
  c.gradientRoundRect(0, 0, c.width(), c.height(), 0, top, bottom);
  float y0 = c.height() * horizon;
  // Each stripe is a pixel too wide so that rounding leaves no seam; the next stripe paints over
  // the extra.
  for (int k = 0; k < 8; ++k)
    c.fillRect(k * c.width() / 8.0f, y0, c.width() / 8.0f + 1, c.height() - y0, k % 2 ? Rgb(36, 122, 54) : Rgb(44, 138, 62));
  // The pitch line keeps at least 2 pixels: a banner's 100 * 0.008 would give only 0.8.
  c.fillRect(0, y0, c.width(), std::max(2.0f, c.height() * 0.008f), Rgb(230, 240, 230));
}

void CallToAction(Canvas& c, const std::string& text, float cx, float cy, float h) {
  // The width is estimated from the byte count, not measured: "PLAY NOW" at h = 64.8 gives 64.8 *
  // 8 * 0.62 + 64.8, about 386 pixels. The added `h` leaves room for the two round ends.
  float w = h * text.size() * 0.62f + h;
  c.fillRoundRect(cx - w / 2, cy - h / 2, w, h, h / 2, Rgb(250, 204, 40));
  c.text(text, cx, cy, h * 0.55f, Rgb(20, 24, 30));
}

// Any art name other than "cup" or "teams" gets the modes picture, so an unknown name still paints
// something.
Image Paint(const std::string& art, Shape shape) {
  Size sz = SizeOf(shape);
  Canvas c(sz.w, sz.h, Rgb(0, 0, 0));
  const float W = sz.w, H = sz.h;
  // Wide shapes set picture and text side by side; the rectangle stacks them.
  bool wide = shape != Shape::Rectangle;
  const float horizon = shape == Shape::Banner ? 0.9f : shape == Shape::Rectangle ? 0.86f : 0.8f;
  Color white = Rgb(255, 255, 255);
  if (art == "cup") {
    Backdrop(c, Rgb(18, 26, 70), Rgb(60, 28, 96), horizon);
    if (shape == Shape::Banner) {
      Trophy(c, H * 1.05f, H * 0.5f, H * 0.8f);
      c.text("WIN THE INTERNATIONAL CUP", W * 0.58f, H * 0.34f, H * 0.3f, white);
      c.text("32 teams - 8 groups - 4 knockout rounds", W * 0.58f, H * 0.68f, H * 0.2f, Rgb(250, 220, 120), false);
    } else {
      // Full screen, the cup's base ends at 0.47 + 0.31 = 0.78 of the height, just above the grass
      // at 0.8.
      Trophy(c, wide ? W * 0.23f : W * 0.5f, wide ? H * 0.47f : H * 0.3f, wide ? H * 0.62f : H * 0.36f);
      float tx = wide ? W * 0.66f : W * 0.5f, ty = wide ? H * 0.3f : H * 0.6f;
      c.text("WIN THE", tx, ty - H * 0.07f, H * (wide ? 0.07f : 0.07f), Rgb(250, 220, 120));
      c.text("INTERNATIONAL CUP", tx, ty + H * 0.02f, H * (wide ? 0.085f : 0.075f), white);
      c.text("32 teams, 8 groups, 4 knockout rounds", tx, ty + H * 0.1f, H * 0.04f, Rgb(220, 226, 240), false);
      CallToAction(c, "PLAY THE CUP", tx, wide ? H * 0.6f : H * 0.78f, H * (wide ? 0.09f : 0.08f));
    }
  } else if (art == "teams") {
    Backdrop(c, Rgb(10, 40, 90), Rgb(20, 90, 140), horizon);
    const auto& teams = content::Teams().quick;
    // At most one banner row of 6, three rectangle rows of 3 or two full-screen rows of 6; a
    // shorter list gives fewer flags.
    int n = std::min<int>(static_cast<int>(teams.size()), shape == Shape::Banner ? 6 : shape == Shape::Rectangle ? 9 : 12);
    int cols = shape == Shape::Banner ? 6 : shape == Shape::Rectangle ? 3 : 6;
    int fw = static_cast<int>(shape == Shape::Banner ? H * 0.5f : shape == Shape::Rectangle ? W * 0.22f : W * 0.1f);
    int fh = fw * 5 / 8;
    float gx = fw * 1.25f, gy = fh * 1.35f;
    // Outside the banner the grid is centred: full screen has 128-pixel flags in steps of 160, so
    // a row is 928 wide and starts at 176.
    float x0 = shape == Shape::Banner ? W * 0.5f : (W - gx * (cols - 1) - fw) / 2;
    float y0 = shape == Shape::Banner ? (H - fh) / 2 : shape == Shape::Rectangle ? H * 0.1f : H * 0.12f;
    // Steps of 7 spread the picks over the list: with 52 teams they run 0, 7, ... 49, then 4, 11.
    // A list size divisible by 7 would repeat flags. An empty list makes n zero, so the modulo
    // never runs.
    for (int k = 0; k < n; ++k)
      Flag(c, teams[(k * 7) % teams.size()].flag, static_cast<int>(x0 + (k % cols) * gx),
           static_cast<int>(y0 + (k / cols) * gy), fw, fh);
    if (shape == Shape::Banner) {
      c.text("52 NATIONAL TEAMS", W * 0.25f, H * 0.5f, H * 0.3f, white);
    } else {
      float ty = shape == Shape::Rectangle ? H * 0.66f : H * 0.58f;
      c.text("PICK FROM 52 NATIONAL TEAMS", W * 0.5f, ty, H * (wide ? 0.075f : 0.06f), white);
      CallToAction(c, "CHOOSE YOUR TEAM", W * 0.5f, ty + H * (wide ? 0.14f : 0.15f), H * (wide ? 0.09f : 0.08f));
    }
  } else {  // modes
    Backdrop(c, Rgb(8, 60, 40), Rgb(16, 110, 70), horizon);
    if (shape == Shape::Banner) {
      Ball(c, H * 0.95f, H * 0.46f, H * 0.34f);
      c.text("QUICK MATCH OR INTERNATIONAL CUP", W * 0.56f, H * 0.34f, H * 0.26f, white);
      c.text("Kick off in seconds", W * 0.56f, H * 0.68f, H * 0.2f, Rgb(250, 220, 120), false);
    } else {
      Ball(c, wide ? W * 0.25f : W * 0.5f, wide ? H * 0.45f : H * 0.25f, wide ? H * 0.2f : H * 0.14f);
      float tx = wide ? W * 0.64f : W * 0.5f, ty = wide ? H * 0.28f : H * 0.48f;
      c.text("QUICK MATCH", tx, ty, H * (wide ? 0.09f : 0.08f), white);
      c.text("or", tx, ty + H * 0.08f, H * 0.05f, Rgb(250, 220, 120), false);
      c.text("INTERNATIONAL CUP", tx, ty + H * 0.16f, H * (wide ? 0.09f : 0.075f), white);
      CallToAction(c, "PLAY NOW", tx, wide ? H * 0.62f : H * 0.8f, H * (wide ? 0.09f : 0.08f));
    }
  }
  return c.take();
}

// One white pixel, a valid image for runs that never show it.
Image Placeholder() {
  Image img;
  img.resize(1, 1);
  img.set(0, 0, {1, 1, 1, 1});
  return img;
}

// The suffixes are part of the texture ids; RegisterArt tests for "/fullscreen", so that entry has
// to stay.
const struct {
  Shape shape;
  const char* suffix;
} kShapes[] = {{Shape::Fullscreen, "/fullscreen"}, {Shape::Banner, "/banner"}, {Shape::Rectangle, "/rectangle"}};

void RegisterArt(const std::string& art) {
  std::string id = "ads/house/" + art;
  // The three shapes are registered together, so one id answers for all of them. Ads that share an
  // art name, or a second call, stop here.
  if (platform::Textures::Exists(id + "/fullscreen")) return;
  platform::TextureOptions o;
  o.repeat = false;
  for (auto& s : kShapes) {
    // A copy the painter can capture by value, along with the art name, so it refers to nothing
    // local when it runs.
    Shape shape = s.shape;
    // Headless runs draw nothing, so they skip the painting.
    platform::Textures::AddPainter(
        id + s.suffix,
        [art, shape](const std::string&) { return platform::Application::headless() ? Placeholder() : Paint(art, shape); },
        o);
  }
}
}  // namespace

// Keeps the order of `ads`, with one creative per entry even when art repeats. The id returned has
// no shape suffix.
std::vector<platform::ads::Creative> HouseAdCreatives(const std::vector<HouseAd>& ads) {
  std::vector<platform::ads::Creative> out;
  for (const HouseAd& h : ads) {
    RegisterArt(h.art);
    out.push_back({"ads/house/" + h.art, h.headline, h.link});
  }
  return out;
}
