// Text layout with the bundled DejaVu faces.
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

namespace platform::ui {
namespace {

TEST(Fonts, DecodeUtf8) {
  // One character of each UTF-8 length, from one byte for A to four for the emoji.
  EXPECT_EQ(DecodeUtf8("Aé€😀"), (std::vector<char32_t>{U'A', U'é', U'€', U'😀'}));
  // Stray, truncated and overlong bytes become U+FFFD; decoding goes on.
  EXPECT_EQ(DecodeUtf8("a\xff" "b"), (std::vector<char32_t>{U'a', 0xFFFD, U'b'}));
  // These are the first two of the three bytes of the euro sign. Each byte left over gives its own
  // U+FFFD, not one for the pair.
  EXPECT_EQ(DecodeUtf8("\xe2\x82"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
  // C0 AF would spell "/" (2F) in two bytes where one is enough. UTF-8 forbids that, so it must
  // not decode to a slash.
  EXPECT_EQ(DecodeUtf8("\xc0\xaf"), (std::vector<char32_t>{0xFFFD, 0xFFFD}));
}

class FontLayout : public ::testing::Test {
 protected:
  // A failed ASSERT here makes gtest skip the test body, so no layout runs without loaded faces.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Fonts::Load(&error)) << error;
  }
  static DrawCommand Text(const std::string& s, Rect r, TextAnchor a, bool wrap = false, int size = 24) {
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.text = s;
    c.rect = r;
    c.alignment = a;
    c.wrap = wrap;
    c.fontSize = size;
    return c;
  }
  // The box around the glyph quads themselves, not around the lines' full advance and height. It
  // starts inside out at plus and minus 1e9, so the first quad sets all four sides; a layout with
  // no quads would return that inverted box.
  static Rect Bounds(const TextLayout& l) {
    Vector2 lo(1e9f), hi(-1e9f);
    for (auto& q : l.quads) {
      lo = glm::min(lo, Vector2(q.screen.x, q.screen.y));
      hi = glm::max(hi, Vector2(q.screen.x + q.screen.width, q.screen.y + q.screen.height));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
};

TEST_F(FontLayout, AlignmentPlacesTheBlock) {
  const Rect box{100, 100, 400, 200};
  Rect left = Bounds(Fonts::Layout(Text("GOAL", box, TextAnchor::UpperLeft)));
  Rect mid = Bounds(Fonts::Layout(Text("GOAL", box, TextAnchor::MiddleCenter)));
  Rect right = Bounds(Fonts::Layout(Text("GOAL", box, TextAnchor::LowerRight)));
  // The box runs from (100, 100) to (500, 300), with its middle at (300, 200). The tolerances
  // leave room for the gap between a glyph's ink and its line: a little at the sides, more above
  // the capitals and below the baseline.
  EXPECT_NEAR(left.x, 100, 3);
  EXPECT_NEAR(left.y, 100, 8);
  EXPECT_NEAR(mid.x + mid.width / 2, 300, 3);
  EXPECT_NEAR(mid.y + mid.height / 2, 200, 4);
  EXPECT_NEAR(right.x + right.width, 500, 3);
  EXPECT_LT(right.y + right.height, 300.5f);
  EXPECT_GT(right.y + right.height, 280);
  // Whole pixels: crisp at any size.
  for (auto& q : Fonts::Layout(Text("Pitchside 1-0", box, TextAnchor::MiddleCenter, false, 17)).quads) {
    // Centring can put a line at half a pixel, which would blur the glyphs, so positions have to
    // be rounded.
    EXPECT_EQ(q.screen.x, std::floor(q.screen.x));
    EXPECT_EQ(q.screen.y, std::floor(q.screen.y));
  }
}

TEST_F(FontLayout, LineBreaksAndWrap) {
  EXPECT_EQ(Fonts::Layout(Text("ONE\nTWO\nTHREE", {0, 0, 500, 500}, TextAnchor::UpperLeft)).lines, 3);
  TextLayout wrapped = Fonts::Layout(Text("the quick brown fox jumps over the lazy dog", {0, 0, 150, 500},
                                          TextAnchor::UpperLeft, true));
  // A lower bound and not an exact count, since where the lines break depends on the face's
  // widths.
  EXPECT_GT(wrapped.lines, 2);
  EXPECT_LE(wrapped.size.x, 150);
  // A word longer than the width is broken, not lost.
  TextLayout word = Fonts::Layout(Text("INTERNATIONAL", {0, 0, 60, 500}, TextAnchor::UpperLeft, true));
  EXPECT_GT(word.lines, 1);
  // One quad for each of the 13 letters, so the break neither drops one nor adds a hyphen.
  EXPECT_EQ(word.quads.size(), 13u);
}

TEST_F(FontLayout, GlyphsLandInTheAtlas) {
  int before = Fonts::AtlasVersion();
  // No other test here uses size 31, so these glyphs have to be added to the atlas now, even when
  // tests share one process.
  TextLayout l = Fonts::Layout(Text("Ünïcödé ✓", {0, 0, 500, 100}, TextAnchor::UpperLeft, false, 31));
  EXPECT_GT(Fonts::AtlasVersion(), before);
  const Image& atlas = Fonts::Atlas();
  ASSERT_FALSE(l.quads.empty());
  for (auto& q : l.quads) {
    EXPECT_GE(q.uv.x, 0);
    EXPECT_LE(q.uv.x + q.uv.width, 1);
    EXPECT_LE(q.uv.y + q.uv.height, 1);
  }
  // Some coverage was written where the first glyph sits.
  const GlyphQuad& g = l.quads[0];
  // uv runs from 0 to 1 over the atlas, so multiplying by its size gives the glyph's first pixel.
  int x0 = static_cast<int>(g.uv.x * atlas.width), y0 = static_cast<int>(g.uv.y * atlas.height);
  int covered = 0;
  // Glyphs are drawn at one atlas pixel to a screen pixel, so the screen size also measures the
  // patch in the atlas. Coverage is in alpha, the fourth byte of each pixel.
  for (int y = y0; y < y0 + static_cast<int>(g.screen.height); ++y)
    for (int x = x0; x < x0 + static_cast<int>(g.screen.width); ++x) covered += atlas.rgba[(y * atlas.width + x) * 4 + 3] > 128;
  EXPECT_GT(covered, 10);
  // Laying out the same text again adds nothing.
  int now = Fonts::AtlasVersion();
  Fonts::Layout(Text("Ünïcödé ✓", {0, 0, 500, 100}, TextAnchor::UpperLeft, false, 31));
  EXPECT_EQ(Fonts::AtlasVersion(), now);
}

TEST_F(FontLayout, ManySizesFillTheAtlasWithoutBreaking) {
  std::string all;
  // All 94 printable ASCII characters except the space, laid out below at 28 sizes from 8 to 197,
  // which asks for far more than one size's worth of room.
  for (char c = '!'; c <= '~'; ++c) all += c;
  for (int size = 8; size < 200; size += 7) {
    TextLayout l = Fonts::Layout(Text(all, {0, 0, 4000, 400}, TextAnchor::UpperLeft, false, size));
    // Checked straight after each layout, because uv is relative to the atlas height, which can
    // change as glyphs are added.
    for (auto& q : l.quads) ASSERT_LE(q.uv.y + q.uv.height, 1.0f + 1e-6f) << size;
  }
  // However much is asked for, the atlas stays within this height.
  EXPECT_LE(Fonts::Atlas().height, 2048);
}

}  // namespace
}  // namespace platform::ui
