/*
 * Averages four samples per output channel; when a side is odd and above 1, its last row or column
 * goes unread.
 */
#include "platform/render/MipLevels.h"

#include <algorithm>

namespace platform {

Image HalfSize(const Image& image) {
  const int w = image.width, h = image.height;
  Image out;
  out.resize(std::max(1, w / 2), std::max(1, h / 2));
  auto at = [&](int x, int y, int c) {
    return image.rgba[(static_cast<size_t>(std::min(y, h - 1)) * w + std::min(x, w - 1)) * 4 + c];
  };
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) + at(2 * x + 1, 2 * y + 1, c);
        // Adding 2 rounds to nearest: a sum of 6 gives 8 / 4 = 2, where plain division would give
        // 1.
        out.rgba[(static_cast<size_t>(y) * out.width + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
      }
  return out;
}

}  // namespace platform
