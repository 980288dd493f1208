/*
 * Serves the UI's own pictures by id: the disc and ring are drawn once, on the first call, and
 * then kept, while the glyph atlas comes from Fonts with its own version.
 */
#include "platform/ui/BuiltinTextures.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/Font.h"

namespace platform::ui::BuiltinTextures {
namespace {
constexpr int kSize = 128;

// Coverage of a pixel by the band [inner, outer] of radii, with a one-pixel soft edge.
::platform::Image Circle(float inner, float outer) {
  ::platform::Image img;
  img.resize(kSize, kSize);
  float c = kSize / 2.0f;
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      float d = std::hypot(x + 0.5f - c, y + 0.5f - c);
      // At distance 63 from the centre with outer 63 the first factor is 0.5, the middle of the
      // soft edge.
      float a = std::clamp(outer - d + 0.5f, 0.0f, 1.0f) * std::clamp(d - inner + 0.5f, 0.0f, 1.0f);
      img.set(x, y, {1, 1, 1, a});
    }
  return img;
}
}  // namespace

const ::platform::Image* Find(const std::string& id, int* version) {
  // An inner radius of -1 keeps the second factor at 1 even at the centre, so the disc has no
  // hole.
  static const ::platform::Image disc = Circle(-1, kSize / 2.0f - 1);
  static const ::platform::Image ring = Circle(kSize / 2.0f - 7, kSize / 2.0f - 1);
  if (version) *version = 1;
  if (id == kDisc) return &disc;
  if (id == kRing) return &ring;
  if (id == Fonts::kAtlasId) {
    const ::platform::Image& atlas = Fonts::Atlas();
    if (version) *version = Fonts::AtlasVersion();
    return &atlas;
  }
  return nullptr;
}
}  // namespace platform::ui::BuiltinTextures
