#include <gtest/gtest.h>

#include "TeamsFixture.h"
#include "content/FlagRaster.h"
#include "content/Palette.h"

namespace content {
namespace {
using testing::QuickTeam;

struct Pixel {
  int x, y;
  const char* hex;
};

Color At(const platform::Image& img, int x, int y) {
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void ExpectNear(Color got, const char* hex, const std::string& where) {
  Color want = *ParseHex(hex);
  EXPECT_NEAR(got.r, want.r, 0.02f) << where << " want " << hex << " got " << ToHex(got);
  EXPECT_NEAR(got.g, want.g, 0.02f) << where << " want " << hex << " got " << ToHex(got);
  EXPECT_NEAR(got.b, want.b, 0.02f) << where << " want " << hex << " got " << ToHex(got);
}

TEST(FlagRaster, BandsCrossesAndDiscsLandWhereTheFlagSays) {
  struct Case {
    const char* team;
    std::vector<Pixel> pixels;
  };
  const Case cases[] = {
      // Vertical tricolour: three bands hoist to fly.
      {"France", {{5, 20, "#002395"}, {32, 20, "#FFFFFF"}, {58, 20, "#ED2939"}}},
      // Horizontal tricolour: three bands top to bottom.
      {"Germany", {{32, 5, "#000000"}, {32, 20, "#DD0000"}, {32, 35, "#FFCE00"}}},
      // A disc stays round and centred: Japan's red sun, white corners.
      {"Japan", {{32, 20, "#BC002D"}, {2, 2, "#FFFFFF"}, {61, 37, "#FFFFFF"}}},
  };
  for (const Case& c : cases) {
    const Team& t = QuickTeam(c.team);
    auto img = RasterizeFlag(t.flag, 64, 40);
    ASSERT_EQ(img.width, 64);
    ASSERT_EQ(img.height, 40);
    for (const Pixel& p : c.pixels) ExpectNear(At(img, p.x, p.y), p.hex, std::string(c.team) + " at " + std::to_string(p.x) + "," + std::to_string(p.y));
  }
}

TEST(FlagRaster, LargerBoxesStretchTheSameDesign) {
  const Team& t = QuickTeam("France");
  auto small = RasterizeFlag(t.flag, 64, 40, 1), large = RasterizeFlag(t.flag, 256, 160, 1);
  for (int k = 0; k < 3; ++k) {
    int xs = 10 + k * 21, xl = xs * 4;
    ExpectNear(At(large, xl, 80), ToHex(At(small, xs, 20)).c_str(), "band " + std::to_string(k));
  }
}

TEST(FlagRaster, StarTipPointsUpAndCanBeTurned) {
  FlagSpec f;
  f.base = *ParseHex("#000000");
  FlagLayer star;
  star.shape = FlagShape::Star;
  star.color = *ParseHex("#FFFFFF");
  star.x = 0.5f, star.y = 0.5f, star.r = 0.4f;
  f.layers = {star};
  // A tip straight up (pixel 32, 6 is 0.35 H above the centre), no tip straight down.
  EXPECT_GT(FlagColorAt(f, 32, 6, 64, 40).r, 0.5f);
  EXPECT_LT(FlagColorAt(f, 32, 34, 64, 40).r, 0.5f);
  f.layers[0].rotation = 180;
  EXPECT_LT(FlagColorAt(f, 32, 6, 64, 40).r, 0.5f);
  EXPECT_GT(FlagColorAt(f, 32, 34, 64, 40).r, 0.5f);
}

TEST(FlagRaster, EveryTeamRastersWithoutSurprises) {
  for (const auto* list : {&testing::RepoTeams().quick, &testing::RepoTeams().cup})
    for (const Team& t : *list) {
      auto img = RasterizeFlag(t.flag, 64, 40);
      ASSERT_EQ(img.rgba.size(), 64u * 40 * 4) << t.name;
      for (size_t i = 3; i < img.rgba.size(); i += 4) ASSERT_EQ(img.rgba[i], 255) << t.name << ": flags are opaque";
    }
  EXPECT_EQ(RasterizeFlag(FlagSpec{}, 0, 40).rgba.size(), 0u);
}

}  // namespace
}  // namespace content
