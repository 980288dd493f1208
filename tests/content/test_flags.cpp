#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "TeamsFixture.h"
#include "content/ArtCatalog.h"
#include "content/FlagRaster.h"
#include "content/MatchArt.h"
#include "content/Palette.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/render/Textures.h"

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

// The flags as the match asks for them: by texture id, painted when first
// looked up. Painting is for windowed runs, so these tests run as one.
class FlagTextures : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Debug::SetEcho(false);
    platform::Debug::Clear();
    platform::Runtime::Get().Reset();
    platform::Runtime::Get().assetRoot = std::string(PITCHSIDE_SOURCE_DIR) + "/assets";
    platform::Textures::Clear();
    platform::Application::SetHeadless(false);
    SetTeamsForTesting(testing::RepoTeams());
    RegisterContentArt(CurrentSides());
  }
  void TearDown() override {
    platform::Application::SetHeadless(true);
    platform::Textures::Clear();
    SetTeamsForTesting(std::nullopt);
    platform::Runtime::Get().Reset();
  }
  static std::vector<std::string> AllFlagIds() {
    std::vector<std::string> ids;
    for (bool cup : {false, true})
      for (size_t i = 0; i < (cup ? testing::RepoTeams().cup : testing::RepoTeams().quick).size(); ++i)
        ids.push_back(FlagTextureId(cup, static_cast<int>(i)));
    return ids;
  }
  static int Errors() {
    int n = 0;
    for (auto& e : platform::Debug::Entries()) n += e.error;
    return n;
  }
  static bool LogMentions(const std::string& text) {
    for (auto& e : platform::Debug::Entries())
      if (e.text.find(text) != std::string::npos) return true;
    return false;
  }
};

TEST_F(FlagTextures, EachFlagIsPaintedOnFirstUseAndOnlyOnce) {
  const std::vector<std::string> ids = AllFlagIds();
  ASSERT_EQ(ids.size(), 84u);
  for (const std::string& id : ids) {
    EXPECT_TRUE(platform::Textures::Exists(id)) << id;
    EXPECT_FALSE(platform::Textures::Made(id)) << id << " painted before anything asked for it";
  }
  auto flag = platform::Textures::Get(FlagTextureId(false, 7));
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->image.rgba, RasterizeFlag(testing::RepoTeams().quick[7].flag, 64, 40, 3).rgba);
  EXPECT_FALSE(flag->options.repeat);  // clamped: no bleed from the far edge
  auto again = platform::Textures::Get(FlagTextureId(false, 7));
  EXPECT_EQ(again, flag);
  EXPECT_EQ(again->serial, flag->serial);
  for (const std::string& id : ids)
    EXPECT_EQ(platform::Textures::Made(id), id == FlagTextureId(false, 7)) << id;
  EXPECT_EQ(Errors(), 0);
}

TEST_F(FlagTextures, HeadlessRunsGetAPlaceholderInstead) {
  platform::Application::SetHeadless(true);
  auto flag = platform::Textures::Get(FlagTextureId(true, 3));
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->image.width, 1);
  EXPECT_EQ(flag->image.height, 1);
}

TEST_F(FlagTextures, TheMatchPaintsItsTwoTeamsFlagsAtLoadAndNoOthers) {
  for (const char* set : {"Guimanager.team1=3", "Guimanager.team2=5", "GameManager.isQuickMatch=true"}) {
    std::string error;
    ASSERT_TRUE(platform::Statics::Apply(set, &error)) << error;
  }
  MatchArt art;
  art.Awake();
  for (const std::string& id : AllFlagIds())
    EXPECT_EQ(platform::Textures::Made(id), id == "flag/quick/3" || id == "flag/quick/5") << id;
  // The large flags are for whoever draws them first; nothing does at load.
  EXPECT_FALSE(platform::Textures::Made("flag_large/home"));
  EXPECT_FALSE(platform::Textures::Made("flag_large/away"));
  EXPECT_TRUE(platform::Textures::Exists("flag_large/away"));
}

// A scene, an old save or a shorter teams.json may name a flag the book does
// not have: a neutral patch and one error line per id, never a crash.
TEST_F(FlagTextures, AnUnknownTeamGetsTheNeutralFlagWithOneErrorLine) {
  const platform::Image neutral = NeutralFlag();
  for (const char* id : {"flag/quick/52", "flag/cup/32", "flag/quick/-1", "flag/quick/abc", "flag/"}) {
    platform::Debug::Clear();
    EXPECT_TRUE(platform::Textures::Exists(id)) << id;
    for (int frame = 0; frame < 3; ++frame) {
      auto t = platform::Textures::Get(id);
      ASSERT_NE(t, nullptr) << id;
      EXPECT_EQ(t->image.rgba, neutral.rgba) << id;
    }
    EXPECT_EQ(Errors(), 1) << id;
    EXPECT_TRUE(LogMentions(id)) << id;
  }
  // The book can change under the catalog (tests swap it): an index it no longer holds is the same case.
  platform::Debug::Clear();
  EXPECT_EQ(TeamFlag(true, 99).rgba, neutral.rgba);
  EXPECT_EQ(Errors(), 1);
}

// With an unreadable teams.json the game falls back to two plain teams; the
// match scene, whose HUD names all 84 flags, must still load.
TEST_F(FlagTextures, TheMatchSceneLoadsWithAShortTeamBook) {
  namespace fs = std::filesystem;
  TeamBook two = testing::RepoTeams();
  two.quick.resize(2);
  two.cup.resize(2);
  platform::Textures::Clear();
  SetTeamsForTesting(two);
  RegisterContentArt(CurrentSides());

  const fs::path dir = fs::temp_directory_path() / ("pitchside_flags_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path scenes = fs::path(PITCHSIDE_SOURCE_DIR) / "assets" / "scenes";
  for (const char* file : {"MatchScene.json", "MatchScene.hud.json"})
    fs::copy_file(scenes / file, dir / file, fs::copy_options::overwrite_existing);
  std::string error;
  EXPECT_TRUE(platform::Runtime::Get().LoadSceneNow((dir / "MatchScene.json").string(), &error)) << error;
  auto flag = platform::Textures::Get("flag/quick/40");
  ASSERT_NE(flag, nullptr);
  EXPECT_EQ(flag->image.rgba, NeutralFlag().rgba);
  std::error_code ec;
  fs::remove_all(dir, ec);
}

}  // namespace
}  // namespace content
