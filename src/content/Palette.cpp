/*
 * Turns colours between hex text, 0 to 255 integers and the 0 to 1 floats of Color, and blends or
 * scales them.
 */
#include "content/Palette.h"

#include <cstdio>

namespace content {

std::optional<Color> ParseHex(const std::string& text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  int v[6];
  for (int i = 0; i < 6; ++i) {
    char c = text[i + 1];
    if (c >= '0' && c <= '9') v[i] = c - '0';
    else if (c >= 'a' && c <= 'f') v[i] = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') v[i] = c - 'A' + 10;
    else return std::nullopt;
  }
  // Two digits make a channel: "1A" is 1 * 16 + 10 = 26.
  return Rgb(v[0] * 16 + v[1], v[2] * 16 + v[3], v[4] * 16 + v[5]);
}

std::string ToHex(Color c) {
  char buf[8];
  // Adding 0.5 rounds to nearest, so 0.5 becomes 128, or 80 in hex. The clamp holds each channel
  // to two digits, which with # and the terminator fill the 8 bytes.
  auto b = [](float x) { return static_cast<int>(platform::Clamp01(x) * 255 + 0.5f); };
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", b(c.r), b(c.g), b(c.b));
  return buf;
}

Color Rgb(int r, int g, int b, int a) { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }

Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color Shade(Color c, float f) {
  using platform::Clamp01;
  return {Clamp01(c.r * f), Clamp01(c.g * f), Clamp01(c.b * f), c.a};
}

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

float Luminance(Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace content
