#pragma once
// Colour helpers shared by the art generators.
#include <optional>
#include <string>

#include "platform/math/Math.h"

namespace content {

using platform::Color;

// "#RRGGBB" (either case); nullopt for anything else.
std::optional<Color> ParseHex(const std::string& text);
std::string ToHex(Color c);

Color Rgb(int r, int g, int b, int a = 255);
Color Mix(Color a, Color b, float t);
Color Shade(Color c, float factor);  // multiplies rgb, keeps alpha
Color WithAlpha(Color c, float a);
float Luminance(Color c);

}  // namespace content
