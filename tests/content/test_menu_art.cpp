/*
 * Paints the menu pictures once from a small made-up team book, then checks their sizes and
 * sampled pixels. The suite's set-up installs the book, runs each texture's build, stores the
 * images by id and removes the book again. The tests then read the stored images through
 * PaintAll(). Their expected colours and team indices repeat the book's, so the two must change
 * together.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "TeamsFixture.h"
#include "content/MenuArt.h"
#include "content/Palette.h"

namespace content {
namespace {

// Pixels lie row by row, four bytes each. In a picture 256 wide, (128, 130) starts at byte (130 *
// 256 + 128) * 4 = 133632. There is no bounds check, so x and y must lie inside the picture. A
// byte of 255 gives exactly 1, which lets the tests compare alpha with ==.
Color At(const platform::Image& img, int x, int y) {
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

// A small book keeps the per-team pictures few: painting all of them is slow in a sanitized build.
Team PlainTeam(const char* name, Color shirt, ShirtPattern pattern = ShirtPattern::None, Color patternColor = {}) {
  Team t;
  t.name = name;
  t.code = "TST";
  // The flag is a plain field of the shirt colour, so the flag test expects the same colours as
  // the shirt test.
  t.flag.base = shirt;
  t.kit.shirt = shirt;
  t.kit.shorts = Rgb(255, 255, 255);
  t.kit.pattern = pattern;
  t.kit.patternColor = patternColor;
  return t;
}

// Painted once for the suite: the backdrop alone takes seconds in a sanitized build.
class MenuArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    TeamBook book;
    book.quick = {PlainTeam("Red", Rgb(200, 20, 30)),
                  PlainTeam("Stripes", Rgb(20, 60, 200), ShirtPattern::VStripes, Rgb(255, 255, 255)),
                  PlainTeam("Hoops", Rgb(20, 140, 60), ShirtPattern::Hoops, Rgb(250, 250, 250))};
    book.cup = {PlainTeam("Blue", Rgb(20, 60, 200))};
    SetTeamsForTesting(book);
    // Runs while the small book is installed. Two textures with one id would overwrite each other
    // here and leave the map short, which the count in the size test catches.
    for (auto& t : MenuTextures()) Painted()[t.id] = t.build();
    // The images are finished by now, so the tests need no book in place.
    SetTeamsForTesting(std::nullopt);
  }
  // The map is static and would otherwise hold every image until the program ends.
  static void TearDownTestSuite() { Painted().clear(); }

  static std::map<std::string, platform::Image>& Painted() {
    static std::map<std::string, platform::Image> images;
    return images;
  }
  // A const view, so that no test can alter pictures the others share.
  static const std::map<std::string, platform::Image>& PaintAll() { return Painted(); }
};

TEST_F(MenuArtTest, EveryPicturePaintsAtItsListedSize) {
  struct Size {
    std::string id;
    int w, h;
  };
  std::vector<Size> sizes = {
      {MenuIds::Background, 1280, 720}, {MenuIds::Title, 1024, 256},    {MenuIds::Button, 512, 128},
      {MenuIds::ButtonGreen, 512, 128}, {MenuIds::ButtonDark, 512, 128}, {MenuIds::ArrowLeft, 128, 128},
      {MenuIds::ArrowRight, 128, 128},  {MenuIds::Panel, 768, 512},      {MenuIds::Card, 256, 320},
      {MenuIds::Slot, 128, 80},         {MenuIds::Trophy, 256, 320},     {MenuIds::Ball, 128, 128},
  };
  for (const char* icon : {MenuIds::SoundOn, MenuIds::SoundOff, MenuIds::MusicOn, MenuIds::MusicOff, MenuIds::Settings,
                           MenuIds::Exit, MenuIds::Back, MenuIds::Star, MenuIds::More, MenuIds::Policy})
    sizes.push_back({icon, 128, 128});
  for (bool cup : {false, true})
    for (int i = 0; i < (cup ? 1 : 3); ++i) {
      sizes.push_back({MenuFlagId(cup, i), 256, 160});
      sizes.push_back({JerseyId(cup, i), 256, 256});
    }
  const auto& painted = PaintAll();
  EXPECT_EQ(painted.size(), sizes.size()) << "a picture the size table lacks, or two with one id";
  for (const Size& s : sizes) {
    auto it = painted.find(s.id);
    // Has to be fatal, since the lines below read through the iterator.
    ASSERT_NE(it, painted.end()) << s.id;
    EXPECT_EQ(it->second.width, s.w) << s.id;
    EXPECT_EQ(it->second.height, s.h) << s.id;
    EXPECT_EQ(it->second.rgba.size(), static_cast<size_t>(s.w) * s.h * 4) << s.id;
    // Nothing painted blank: some pixel shows.
    bool shows = false;
    // Starts at byte 3 and steps by 4, so it reads alpha alone. A solid black pixel counts as
    // showing.
    for (size_t k = 3; k < it->second.rgba.size() && !shows; k += 4) shows = it->second.rgba[k] > 200;
    EXPECT_TRUE(shows) << s.id << " is empty";
  }
}

TEST_F(MenuArtTest, BackgroundIsOpaqueAndAStadiumNotAFlatFill) {
  const auto& bg = PaintAll().at(MenuIds::Background);
  ASSERT_EQ(bg.width, 1280);
  std::set<uint32_t> colours;
  // A step of 7 takes 183 columns by 103 rows, about 18,800 samples in place of 921,600 pixels.
  for (int y = 0; y < bg.height; y += 7)
    for (int x = 0; x < bg.width; x += 7) {
      Color c = At(bg, x, y);
      ASSERT_EQ(c.a, 1.f) << "see-through at " << x << "," << y;
      // Packs the colour into one 24-bit key. Truncation may merge neighbouring shades but cannot
      // split one, so the count can only come out low.
      colours.insert(static_cast<uint32_t>(c.r * 255) << 16 | static_cast<uint32_t>(c.g * 255) << 8 | static_cast<uint32_t>(c.b * 255));
    }
  EXPECT_GT(colours.size(), 200u);
  // Row 0 is the top of the picture, so the sky has the small y.
  Color sky = At(bg, 640, 10), grass = At(bg, 560, 560);  // clear of the halfway line
  EXPECT_GT(sky.b, sky.g) << "night sky is blue";
  EXPECT_LT(Luminance(sky), 0.15f);
  EXPECT_GT(grass.g, grass.r + 0.15f) << "pitch is green";
  EXPECT_GT(grass.g, grass.b + 0.15f);
  // The edges are darkened for text on top.
  EXPECT_LT(Luminance(At(bg, 2, 700)), Luminance(At(bg, 400, 600)));
}

TEST_F(MenuArtTest, ShirtsWearTheirKitAndStandFree) {
  struct Case {
    std::string id;
    int x, y;
    Color want;
  };
  const Case cases[] = {
      {JerseyId(false, 0), 128, 130, Rgb(200, 20, 30)},   // plain: the shirt colour on the chest
      {JerseyId(false, 1), 128, 130, Rgb(20, 60, 200)},   // stripes: shirt down the middle...
      {JerseyId(false, 1), 150, 130, Rgb(255, 255, 255)},  // ...and the pattern colour beside it
      {JerseyId(false, 2), 128, 62, Rgb(20, 140, 60)},     // hoops: bands across the body
      {JerseyId(false, 2), 128, 86, Rgb(250, 250, 250)},
      {JerseyId(true, 0), 128, 130, Rgb(20, 60, 200)},     // the cup's book, not the quick game's
  };
  const auto& painted = PaintAll();
  for (const Case& c : cases) {
    const auto& img = painted.at(c.id);
    ASSERT_EQ(img.width, 256) << c.id;
    Color got = At(img, c.x, c.y);
    std::string where = c.id + " at " + std::to_string(c.x) + "," + std::to_string(c.y) + " got " + ToHex(got) + " want " + ToHex(c.want);
    EXPECT_EQ(got.a, 1.f) << where;
    // 0.09 allows about 22 levels of 255 either way, far less than the gap between a shirt's
    // colour and its pattern's.
    EXPECT_NEAR(got.r, c.want.r, 0.09f) << where;
    EXPECT_NEAR(got.g, c.want.g, 0.09f) << where;
    EXPECT_NEAR(got.b, c.want.b, 0.09f) << where;
    // Alpha must be exactly 0 in the corners: the shirt is a cut-out with no backing of its own.
    for (auto [x, y] : {std::pair{0, 0}, {255, 0}, {0, 255}, {255, 255}}) EXPECT_EQ(At(img, x, y).a, 0.f) << c.id << " corner";
  }
}

TEST_F(MenuArtTest, FramedFlagsAreOpaqueAndKeepTheirColours) {
  const auto& painted = PaintAll();
  for (auto [cup, index, want] : {std::tuple{false, 0, Rgb(200, 20, 30)}, {true, 0, Rgb(20, 60, 200)}}) {
    const auto& img = painted.at(MenuFlagId(cup, index));
    ASSERT_EQ(img.width, 256);
    // Fatal, so a see-through flag reports its first bad pixel and not up to 40,960 of them.
    // Dividing k by 4 turns the byte offset into a pixel number.
    for (size_t k = 3; k < img.rgba.size(); k += 4) ASSERT_EQ(img.rgba[k], 255) << MenuFlagId(cup, index) << " pixel " << k / 4;
    Color mid = At(img, 128, 100);
    EXPECT_NEAR(mid.r, want.r, 0.12f) << MenuFlagId(cup, index) << " " << ToHex(mid);
    EXPECT_NEAR(mid.g, want.g, 0.12f) << MenuFlagId(cup, index) << " " << ToHex(mid);
    EXPECT_NEAR(mid.b, want.b, 0.12f) << MenuFlagId(cup, index) << " " << ToHex(mid);
    // The frame is darker than the cloth it holds.
    EXPECT_LT(Luminance(At(img, 1, 80)), Luminance(At(img, 20, 80)));
  }
}

}  // namespace
}  // namespace content
