// Pictures made on first use: painters by id and by id prefix in the texture registry.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <stdexcept>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Textures.h"

using namespace platform;

namespace {

Image Filled(int w, int h, Color c) {
  Image img;
  img.resize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, c);
  return img;
}

// Both the texture registry and Runtime are process-wide, so they are emptied before and after
// each test; a painter left over from one test could otherwise answer a look-up in the next.
class TexturePainterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::Get().Reset();
    Debug::SetEcho(false);
    Debug::Clear();
    Textures::Clear();
  }
  void TearDown() override {
    // Painters made by Counting hold a pointer to this fixture, so the registry must let go of
    // them before the fixture is destroyed.
    Textures::Clear();
    Runtime::Get().Reset();
  }
  static int ErrorCount() {
    int n = 0;
    for (auto& e : Debug::Entries()) n += e.error;
    return n;
  }
  static bool LogMentions(const std::string& text) {
    for (auto& e : Debug::Entries())
      if (e.text.find(text) != std::string::npos) return true;
    return false;
  }
  // A painter that counts its calls and remembers which ids it was asked for.
  Textures::Painter Counting(int width, Color c = {1, 0, 0, 1}) {
    // The width and colour are copied into the painter, while the list of ids is reached through
    // the fixture. Tests give each painter its own width, so the width of a picture tells which
    // painter made it.
    return [this, width, c](const std::string& id) {
      asked.push_back(id);
      return Filled(width, 2, c);
    };
  }
  std::vector<std::string> asked;
};

TEST_F(TexturePainterTest, PaintsOnTheFirstLookUpAndKeepsThePicture) {
  // The two false values come back below as the repeat and smooth options of the finished picture.
  Textures::AddPainter("ui/badge", Counting(4), {false, false});
  EXPECT_TRUE(Textures::Exists("ui/badge"));
  EXPECT_FALSE(Textures::Made("ui/badge"));

  // A scene file naming the picture is checked against the painter, not painted.
  LoadedScene s = LoadSceneJson(nlohmann::json::parse(R"({"objects": [{"name": "Badge", "components": [
      {"type": "MeshRenderer", "fields": {"mesh": "plane", "material": {"texture": "ui/badge"}}}]}]})"),
                                "badge.json", "");
  ASSERT_TRUE(s.error.empty()) << s.error;
  EXPECT_TRUE(asked.empty());

  auto t = Textures::Get("ui/badge");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->image.width, 4);
  EXPECT_FALSE(t->options.repeat);
  EXPECT_FALSE(t->options.smooth);
  EXPECT_TRUE(Textures::Made("ui/badge"));
  // The same pointer and serial must come back on later look-ups, and the single entry in the list
  // of asked ids shows that painting happened once.
  EXPECT_EQ(Textures::Get("ui/badge"), t);
  EXPECT_EQ(Textures::Get("ui/badge")->serial, t->serial);
  EXPECT_EQ(asked, std::vector<std::string>{"ui/badge"});
  EXPECT_EQ(ErrorCount(), 0);
}

// Kit pictures are registered again for every match: the next look-up must
// paint the new one, and an uploaded copy must see a new serial.
TEST_F(TexturePainterTest, ANewPainterReplacesThePictureAndAnAddedPictureNeedsNoPainter) {
  Textures::AddPainter("kit/marker", Counting(2, {1, 0, 0, 1}));
  auto first = Textures::Get("kit/marker");
  ASSERT_NE(first, nullptr);
  Textures::AddPainter("kit/marker", Counting(3, {0, 0, 1, 1}));
  // Registering again under the same id discards the made picture at once, not at the next
  // look-up.
  EXPECT_FALSE(Textures::Made("kit/marker"));
  auto second = Textures::Get("kit/marker");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->image.width, 3);
  EXPECT_NE(second->serial, first->serial);

  Textures::Add("kit/marker", Filled(5, 5, {0, 1, 0, 1}));
  EXPECT_EQ(Textures::Get("kit/marker")->image.width, 5);
  // One call for each of the two painters; the picture handed to Add was served without a third.
  EXPECT_EQ(asked.size(), 2u);
}

TEST_F(TexturePainterTest, PrefixPaintersServeIdsWithNothingOfTheirOwn) {
  const std::filesystem::path root = std::filesystem::path(PITCHSIDE_BINARY_DIR) / "test-output" / "texture-painters";
  Runtime::Get().assetRoot = root.string();
  std::string error;
  // The file textures/flag/disk.png answers to the id "flag/disk", without the folder and the
  // extension.
  ASSERT_TRUE(Textures::SavePng((root / "textures" / "flag" / "disk.png").string(), Filled(7, 2, {1, 1, 1, 1}), &error))
      << error;
  Textures::AddPrefixPainter("flag/", Counting(1));
  // An id such as "flag/cup/5" matches both prefixes, and the longer one must win, giving width 2.
  Textures::AddPrefixPainter("flag/cup/", Counting(2));
  Textures::AddPainter("flag/cup/0", Counting(3));
  const struct {
    const char* id;
    int width;  // which source made it: 1 and 2 the prefixes, 3 the id's own painter, 7 the file
  } cases[] = {
      {"flag/quick/3", 1}, {"flag/cup/5", 2}, {"flag/cup/0", 3}, {"flag/", 1}, {"flag/disk", 7},
  };
  // The file behind "flag/disk" goes before the matching prefix painter, which is why that id is
  // missing from the asked list after the loop.
  for (const auto& c : cases) {
    EXPECT_TRUE(Textures::Exists(c.id)) << c.id;
    auto t = Textures::Get(c.id);
    ASSERT_NE(t, nullptr) << c.id;
    EXPECT_EQ(t->image.width, c.width) << c.id;
  }
  // Painters are handed the id they are asked for.
  EXPECT_EQ(asked, (std::vector<std::string>{"flag/quick/3", "flag/cup/5", "flag/cup/0", "flag/"}));

  // The slash belongs to the prefix, so "flags/3" does not match "flag/". The failed check and the
  // failed look-up together log one error.
  EXPECT_FALSE(Textures::Exists("flags/3"));
  EXPECT_EQ(Textures::Get("flags/3"), nullptr);
  EXPECT_EQ(ErrorCount(), 1);
}

TEST_F(TexturePainterTest, ABrokenPainterCostsOneErrorLineNotOneAFrame) {
  const struct {
    const char* id;
    Textures::Painter paint;
  } cases[] = {
      {"ui/empty", [](const std::string&) { return Image{}; }},
      {"ui/throws", [](const std::string&) -> Image { throw std::runtime_error("no font"); }},
  };
  for (const auto& c : cases) {
    // Emptied for each case, so the error count and the log search below concern this case alone.
    Debug::Clear();
    int calls = 0;
    // The counter lives for one pass of the loop, so this painter must not be called after the
    // pass ends.
    Textures::AddPainter(c.id, [&calls, &c](const std::string& id) {
      ++calls;
      return c.paint(id);
    });
    // Three look-ups stand for three frames. The failure has to be remembered, or both the calls
    // and the errors would reach 3.
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Textures::Get(c.id), nullptr) << c.id;
    EXPECT_EQ(calls, 1) << c.id;
    EXPECT_EQ(ErrorCount(), 1) << c.id;
    EXPECT_TRUE(LogMentions(c.id)) << c.id;
  }
  // Only the last case's lines are still in the log here, so the throwing painter must stay last
  // in the table.
  EXPECT_TRUE(LogMentions("no font"));
}

TEST_F(TexturePainterTest, RemoveDropsTheIdsPainterAndClearDropsEveryPainter) {
  Textures::AddPainter("ui/gone", Counting(1));
  // Painted first, so that Remove has both a finished picture and a painter to drop.
  Textures::Get("ui/gone");
  Textures::Remove("ui/gone");
  EXPECT_FALSE(Textures::Exists("ui/gone"));
  EXPECT_FALSE(Textures::Made("ui/gone"));

  Textures::AddPrefixPainter("flag/", Counting(1));
  Textures::AddPainter("ui/kept", Counting(1));
  Textures::Clear();
  EXPECT_FALSE(Textures::Exists("flag/quick/1"));
  EXPECT_FALSE(Textures::Exists("ui/kept"));
}

}  // namespace
