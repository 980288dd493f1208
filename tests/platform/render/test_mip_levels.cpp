// Mip levels made on the CPU: sizes down to 1 x 1 and the box filter.
#include <gtest/gtest.h>

#include "platform/render/MipLevels.h"

namespace {
using platform::HalfSize;
using platform::Image;

Image Filled(int w, int h, uint8_t (*value)(int x, int y)) {
  Image img;
  img.resize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 4; ++c) img.rgba[(static_cast<size_t>(y) * w + x) * 4 + c] = value(x, y);
  return img;
}

TEST(MipLevels, EachLevelHalvesDownToOnePixel) {
  struct Case {
    int w, h, nextW, nextH;
  };
  for (Case c : {Case{256, 64, 128, 32}, Case{5, 3, 2, 1}, Case{1, 8, 1, 4}, Case{1, 1, 1, 1}}) {
    Image next = HalfSize(Filled(c.w, c.h, [](int, int) -> uint8_t { return 7; }));
    EXPECT_EQ(next.width, c.nextW) << c.w << "x" << c.h;
    EXPECT_EQ(next.height, c.nextH) << c.w << "x" << c.h;
    ASSERT_EQ(next.rgba.size(), static_cast<size_t>(c.nextW) * c.nextH * 4);
    EXPECT_EQ(next.rgba[0], 7);  // a flat picture stays flat
  }
}

TEST(MipLevels, APixelIsTheRoundedMeanOfItsBlock) {
  // 0 and 255 side by side: 127.5 rounds up; rows alike.
  Image stripes = Filled(4, 2, [](int x, int) -> uint8_t { return x % 2 ? 255 : 0; });
  Image next = HalfSize(stripes);
  for (uint8_t v : next.rgba) EXPECT_EQ(v, 128);
  // One pixel wide: its block repeats the column instead of reading past it.
  Image column = Filled(1, 2, [](int, int y) -> uint8_t { return static_cast<uint8_t>(y * 200); });
  EXPECT_EQ(HalfSize(column).rgba[0], 100);
}

}  // namespace
