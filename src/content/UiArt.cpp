/*
 * Paints the match interface images: touch buttons, charge bar, joystick, radar parts, panels and
 * scoreboard. Most sizes are fractions of the requested image, so the proportions largely hold at
 * other sizes, apart from some fixed pixel offsets and line widths. Painting goes from back to
 * front, so the order of the drawing calls is part of the result. The radar pitch alone is handed
 * on to RasterizePitch.
 */
#include "content/UiArt.h"

#include <cmath>

#include "content/Canvas.h"
#include "content/Palette.h"
#include "content/Pitch.h"

namespace content {
namespace {
struct ButtonStyle {
  Color rim, fill, label;
  const char* text;
};

ButtonStyle StyleFor(ActionButton b) {
  switch (b) {
    case ActionButton::Sprint: return {Rgb(255, 255, 255), Rgb(255, 140, 0), Rgb(255, 255, 255), "SPRINT"};
    case ActionButton::Pass: return {Rgb(255, 255, 255), Rgb(0, 150, 255), Rgb(255, 255, 255), "PASS"};
    case ActionButton::Shoot: return {Rgb(255, 255, 255), Rgb(230, 30, 45), Rgb(255, 255, 255), "SHOOT"};
    case ActionButton::Tackle: return {Rgb(255, 255, 255), Rgb(120, 60, 200), Rgb(255, 255, 255), "TACKLE"};
    case ActionButton::KickOff: return {Rgb(255, 255, 255), Rgb(20, 170, 60), Rgb(255, 255, 255), "KICK OFF"};
  }
  return {};
}

// The icon in the upper part of a round button, in a box of side s centred at (cx, cy).
void Icon(Canvas& c, ActionButton b, float cx, float cy, float s, Color ink) {
  // Icon shapes are written in hundredths of the box: with s = 84, u is 0.84 and a corner at 36
  // lies 30.24 pixels from the centre.
  float u = s / 100.f;
  switch (b) {
    case ActionButton::Sprint:  // two chevrons: speed
      for (int k = 0; k < 2; ++k) {
        // The chevrons start at -22 and 4 and are 36 wide, so together they span -22 to 40.
        float x = cx - 22 * u + k * 26 * u;
        c.fillPolygon({{x, cy - 26 * u}, {x + 14 * u, cy - 26 * u}, {x + 36 * u, cy}, {x + 14 * u, cy + 26 * u},
                       {x, cy + 26 * u}, {x + 22 * u, cy}},
                      ink);
      }
      break;
    case ActionButton::Pass:  // an arrow
      c.fillRect(cx - 34 * u, cy - 9 * u, 40 * u, 18 * u, ink);
      c.fillPolygon({{cx + 4 * u, cy - 28 * u}, {cx + 38 * u, cy}, {cx + 4 * u, cy + 28 * u}}, ink);
      break;
    case ActionButton::Shoot: {  // a ball with motion lines
      c.fillCircle(cx + 12 * u, cy, 24 * u, ink);
      Color dark = Rgb(30, 30, 30);
      c.fillPolygon({{cx + 12 * u, cy - 9 * u}, {cx + 21 * u, cy - 2 * u}, {cx + 17 * u, cy + 8 * u},
                     {cx + 7 * u, cy + 8 * u}, {cx + 3 * u, cy - 2 * u}},
                    dark);
      for (int k = -1; k <= 1; ++k) c.line({cx - 40 * u, cy + k * 14 * u}, {cx - 18 * u, cy + k * 14 * u}, 7 * u, ink);
      break;
    }
    case ActionButton::Tackle:  // a boot sliding in
      c.fillPolygon({{cx - 34 * u, cy - 24 * u}, {cx - 6 * u, cy - 24 * u}, {cx - 2 * u, cy + 2 * u},
                     {cx + 34 * u, cy + 6 * u}, {cx + 36 * u, cy + 22 * u}, {cx - 34 * u, cy + 22 * u}},
                    ink);
      for (int k = 0; k < 4; ++k) c.fillRect(cx - 28 * u + k * 18 * u, cy + 22 * u, 8 * u, 8 * u, ink);
      break;
    case ActionButton::KickOff: {  // whistle-free: a ball on the centre spot
      c.fillRing(cx, cy, 26 * u, 34 * u, ink);
      c.fillCircle(cx, cy, 15 * u, ink);
      break;
    }
  }
}
}  // namespace

platform::Image DrawActionButton(ActionButton which, bool pressed, int size) {
  Canvas c(size, size);
  ButtonStyle st = StyleFor(which);
  float s = static_cast<float>(size), mid = s / 2;
  // A press shows as a darker body, a yellow rim and no highlight; the icon and label stay put, so
  // the two images can be swapped in place.
  Color fill = pressed ? Shade(st.fill, 0.6f) : st.fill;
  // Drop shadow, rim, body with a light top half.
  c.fillCircle(mid, mid + s * 0.02f, s * 0.48f, Rgb(0, 0, 0, 110));
  c.fillCircle(mid, mid, s * 0.47f, pressed ? Rgb(255, 230, 0) : st.rim);
  c.fillCircle(mid, mid, s * 0.42f, fill);
  if (!pressed) c.fillCircle(mid, mid - s * 0.12f, s * 0.30f, WithAlpha(Rgb(255, 255, 255), 0.14f));
  Icon(c, which, mid, mid - s * 0.10f, s * 0.42f, st.label);
  const char* text = st.text;
  // Of the labels in StyleFor only KICK OFF is longer than six characters and takes the smaller
  // lettering; SPRINT and TACKLE, at exactly six, don't.
  float px = std::string(text).size() > 6 ? s * 0.13f : s * 0.15f;
  // The shadow text goes first, 2 pixels right and down, so that the label lies over it.
  c.text(text, mid + 2, mid + s * 0.24f + 2, px, Rgb(0, 0, 0, 140));
  c.text(text, mid, mid + s * 0.24f, px, st.label);
  return c.take();
}

platform::Image DrawChargeBar(int width, int height) {
  // The bar is clipped from the top as the charge rises: red at the top
  // (full power), yellow in the middle, green at the bottom.
  Canvas c(width, height);
  float w = static_cast<float>(width), h = static_cast<float>(height);
  c.fillRoundRect(0, 0, w, h, w * 0.3f, Rgb(255, 255, 255));
  for (int y = 0; y < height; ++y) {
    // t runs from 0 in the top row to 1 in the bottom one, and each half is stretched to a full
    // blend: 0.25 is halfway from red to yellow, 0.75 halfway from yellow to green.
    float t = static_cast<float>(y) / (height - 1);  // 0 top
    Color col = t < 0.5f ? Mix(Rgb(235, 20, 20), Rgb(255, 215, 0), t * 2) : Mix(Rgb(255, 215, 0), Rgb(40, 200, 40), (t - 0.5f) * 2);
    // The colour keeps to 0.16 to 0.84 of the width and leaves out 2% at either end, so the white
    // body stays visible as a frame.
    for (int x = static_cast<int>(w * 0.16f); x < static_cast<int>(w * 0.84f); ++x)
      if (y > h * 0.02f && y < h * 0.98f) c.image().set(x, y, col);
  }
  // Marks at a quarter, half and three quarters of the height; each is 4 pixels tall, and the -2
  // centres it.
  for (int k = 1; k < 4; ++k) c.fillRect(w * 0.16f, h * k / 4 - 2, w * 0.68f, 4, Rgb(0, 0, 0, 150));
  return c.take();
}

platform::Image DrawJoystickBase(int size) {
  Canvas c(size, size);
  float s = static_cast<float>(size), m = s / 2;
  c.fillCircle(m, m, s * 0.49f, Rgb(0, 0, 0, 90));
  c.fillRing(m, m, s * 0.43f, s * 0.48f, Rgb(255, 255, 255, 220));
  for (int k = 0; k < 4; ++k) {  // direction notches
    // The angle steps by a quarter turn. Each triangle has its tip at radius 0.40 and its base at
    // 0.32, with (-dy, dx) as the sideways direction; for k = 0 the base corners lie 0.06 to
    // either side of the horizontal axis. The tips stay inside the ring, which starts at 0.43.
    float a = k * 1.5707963f;
    float dx = std::cos(a), dy = std::sin(a);
    Vector2 tip{m + dx * s * 0.40f, m + dy * s * 0.40f};
    Vector2 l{m + dx * s * 0.32f - dy * s * 0.06f, m + dy * s * 0.32f + dx * s * 0.06f};
    Vector2 r{m + dx * s * 0.32f + dy * s * 0.06f, m + dy * s * 0.32f - dx * s * 0.06f};
    c.fillPolygon({tip, l, r}, Rgb(255, 255, 255, 200));
  }
  return c.take();
}

platform::Image DrawJoystickKnob(int size) {
  Canvas c(size, size);
  float s = static_cast<float>(size), m = s / 2;
  // Offset and radius add up to 0.5, so the shadow just reaches the bottom edge without being cut
  // off.
  c.fillCircle(m, m + s * 0.03f, s * 0.47f, Rgb(0, 0, 0, 120));
  c.fillCircle(m, m, s * 0.45f, Rgb(255, 255, 255, 240));
  c.fillCircle(m, m, s * 0.36f, Rgb(60, 60, 70, 235));
  c.fillCircle(m, m - s * 0.08f, s * 0.22f, Rgb(255, 255, 255, 40));
  return c.take();
}

platform::Image DrawRadarPitch(int width, int height) {
  return RasterizePitch(width, height, /*radar=*/true);
}

platform::Image DrawRadarMarker(Color fill, int size) {
  Canvas c(size, size);
  float s = static_cast<float>(size), m = s / 2;
  // Light fills get a black rim and darker ones a white rim, so the marker's edge contrasts with
  // its fill; the fill itself is made opaque whatever alpha came in.
  Color rim = Luminance(fill) > 0.55f ? Rgb(0, 0, 0) : Rgb(255, 255, 255);
  c.fillCircle(m, m, s * 0.48f, rim);
  c.fillCircle(m, m, s * 0.34f, WithAlpha(fill, 1));
  return c.take();
}

platform::Image DrawRadarBall(int size) {
  // A white kit's marker is a white dot with a dark rim too: the ball gets a
  // dark centre, like its patches, so it never reads as a player.
  Canvas c(size, size);
  float s = static_cast<float>(size), m = s / 2;
  c.fillCircle(m, m, s * 0.48f, Rgb(0, 0, 0));
  c.fillCircle(m, m, s * 0.36f, Rgb(255, 255, 255));
  c.fillCircle(m, m, s * 0.16f, Rgb(0, 0, 0));
  return c.take();
}

platform::Image DrawPanel(int width, int height) {
  Canvas c(width, height);
  float w = static_cast<float>(width), h = static_cast<float>(height), r = h * 0.08f;
  c.gradientRoundRect(0, 0, w, h, r, Rgb(18, 32, 64, 235), Rgb(6, 12, 28, 235));
  c.strokeRoundRect(4, 4, w - 8, h - 8, r * 0.85f, 5, Rgb(255, 205, 40));
  c.fillRect(w * 0.08f, h * 0.2f, w * 0.84f, 3, Rgb(255, 255, 255, 70));
  return c.take();
}

platform::Image DrawButtonFace(bool pressed, int width, int height) {
  Canvas c(width, height);
  float w = static_cast<float>(width), h = static_cast<float>(height), r = h * 0.35f;
  c.fillRoundRect(2, 5, w - 4, h - 6, r, Rgb(0, 0, 0, 120));
  // When pressed, the face and its outline both drop 4 pixels over a shadow that doesn't move, and
  // the gradient's darker and lighter colours trade places, so the button looks pushed in.
  if (pressed) c.gradientRoundRect(2, 4, w - 4, h - 8, r, Rgb(200, 140, 0), Rgb(255, 190, 20));
  else c.gradientRoundRect(2, 0, w - 4, h - 8, r, Rgb(255, 215, 60), Rgb(230, 150, 0));
  c.strokeRoundRect(3, pressed ? 5.f : 1.f, w - 6, h - 10, r, 3, Rgb(255, 255, 255, 200));
  return c.take();
}

platform::Image DrawScoreboard(int width, int height) {
  Canvas c(width, height);
  float w = static_cast<float>(width), h = static_cast<float>(height);
  c.gradientRoundRect(0, 0, w, h, h * 0.25f, Rgb(10, 10, 20, 225), Rgb(30, 30, 50, 225));
  // The light box runs from 0.38 to 0.62 of the width, which leaves equal dark areas on either
  // side.
  c.fillRoundRect(w * 0.38f, h * 0.1f, w * 0.24f, h * 0.8f, h * 0.2f, Rgb(255, 255, 255, 235));
  return c.take();
}

}  // namespace content
