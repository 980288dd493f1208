// The minimap: where it sits, where each object lands on it, when it is
// drawn, and that its turn about the pivot stays inside it.
#include <cmath>

#include "platform/render/Textures.h"
#include "test_hud_fixture.h"

namespace {
using platform::Rect;
using platform::Vector2;
using platform::Vector3;

class RadarTest : public HudFixture {
 protected:
  static constexpr float kSizePx = 400.0f * kScreenH / 640;  // the default Size on this screen

  void SetUp() override {
    HudFixture::SetUp();
    radarObject = platform::CreateObject("Radar");
    radar = radarObject->AddComponent<RadarSystem>();
    radar->NavBG.id = "radar/bg";
    radar->EnemyTag = {"Player", "TheSoccerBall"};
    radar->Navtexture = {{"radar/home"}, {"radar/ball"}};
    gm->IsGameReady = true;
  }
  platform::GameObject* Marked(const std::string& tag, Vector3 at) {
    platform::GameObject* go = platform::CreateObject(tag);
    go->tag = tag;
    go->transform()->setPosition(at);
    return go;
  }
  static std::vector<platform::GuiPass::Record> Drawn(const std::string& texture) {
    std::vector<platform::GuiPass::Record> out;
    for (const auto& r : platform::GuiPass::Records())
      if (r.texture == texture) out.push_back(r);
    return out;
  }
};

TEST_F(RadarTest, SizeScalesToTheScreenOnTheFirstFrame) {
  Frames(3);
  EXPECT_FLOAT_EQ(radar->Size, kSizePx);
}

struct AlignCase {
  Alignment alignment;
  Vector2 at;  // before the offset
};

TEST_F(RadarTest, AlignmentPlacesTheMap) {
  const float W = kScreenW, H = kScreenH, S = kSizePx;
  const AlignCase cases[] = {
      {Alignment::None, {0, 0}},
      {Alignment::LeftTop, {0, 0}},
      {Alignment::RightTop, {W - S - 75, 0}},
      {Alignment::LeftBot, {0, H - S}},
      {Alignment::RightBot, {W - S, H - S}},
      {Alignment::MiddleTop, {640 - 0.5f * S, S}},
      {Alignment::MiddleBot, {640 - 0.5f * S, H - 0.75f * S}},
  };
  for (const AlignCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    radar->PositionAlignment = c.alignment;
    radar->PositionOffset = {7, -3};
    Frames();
    EXPECT_FLOAT_EQ(radar->inposition.x, c.at.x + 7);
    EXPECT_FLOAT_EQ(radar->inposition.y, c.at.y - 3);
  }
}

// An odd screen width: the middle is the whole pixel of W div 2.
TEST_F(RadarTest, TheMiddleIsAWholePixel) {
  platform::InputFeed::SetScreenSize(1281, kScreenH);
  radar->PositionAlignment = Alignment::MiddleBot;
  Frames();
  EXPECT_FLOAT_EQ(radar->inposition.x, 640 - 0.5f * kSizePx);
}

struct NavCase {
  bool firstHalf;
  Vector3 world;
  Vector2 onMap;  // as fractions of Size from the map's corner
};

TEST_F(RadarTest, WorldPositionsLandOnTheMap) {
  const NavCase cases[] = {
      {true, {0, 0, 0}, {0.5f, 0.342f}},           // the centre spot
      {true, {-55, 3, 37}, {0, 0}},                // the human side's goal line, +z touchline
      {true, {55, 0, -37}, {1, 0.684f}},
      {true, {50, 0, 0}, {105.0f / 110, 0.342f}},
      {false, {50, 0, 0}, {5.0f / 110, 0.342f}},   // mirrored: near the left edge
      {false, {0, 0, 37}, {0.5f, 0.684f}},
  };
  radar->PositionOffset = {20, 30};
  Frames();
  for (const NavCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.world.x) + ", " + std::to_string(c.world.z) + (c.firstHalf ? " first" : " second"));
    gm->IsFirstHalf = c.firstHalf;
    Vector2 p = radar->ConvertToNavPosition(c.world);
    EXPECT_NEAR(p.x, 20 + c.onMap.x * kSizePx, 1e-3f);
    EXPECT_NEAR(p.y, 30 + c.onMap.y * kSizePx, 1e-3f);
  }
}

// A marker is 10 design units square about the object, in whole pixels:
// k = 10 H div 1280 and 2k' = 10 H div 640.
TEST_F(RadarTest, MarkersAreCentredOnTheirObjects) {
  Marked("Player", {0, 0, 0});
  Marked("Player", {-20, 0, 10});
  Marked("TheSoccerBall", {5, 0.2f, -3});
  Frames(2);
  auto home = Drawn("radar/home");
  ASSERT_EQ(home.size(), 2u);
  Vector2 centre = radar->ConvertToNavPosition({0, 0, 0});
  EXPECT_EQ(home[0].rect, (Rect{centre.x - 5, centre.y - 5, 11, 11}));
  EXPECT_EQ(Drawn("radar/ball").size(), 1u);
  auto bg = Drawn("radar/bg");
  ASSERT_EQ(bg.size(), 1u);
  EXPECT_EQ(bg[0].rect, (Rect{0, 0, kSizePx, 0.684f * kSizePx}));
  // Tinted by ColorMult with the radar's own alpha.
  EXPECT_FLOAT_EQ(home[0].color.a, 0.5f);
}

struct ShownCase {
  const char* what;
  bool gameReady, backKeyPaused, show;
  size_t backgrounds, markers;
};

TEST_F(RadarTest, DrawnOnlyWhilePlayRuns) {
  const ShownCase cases[] = {
      {"running", true, false, true, 1, 1},
      {"play stopped", false, false, true, 0, 0},
      {"paused", true, true, true, 0, 0},
      {"markers off", true, false, false, 1, 0},
  };
  Marked("Player", {0, 0, 0});
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.what);
    gm->IsGameReady = c.gameReady;
    PauseController::isPaused = c.backKeyPaused;
    radar->Show = c.show;
    Frames();
    EXPECT_EQ(Drawn("radar/bg").size(), c.backgrounds);
    EXPECT_EQ(Drawn("radar/home").size(), c.markers);
  }
}

// More tags than marker pictures: the extra tags draw nothing, and nothing breaks.
TEST_F(RadarTest, ATagWithoutAPictureIsSkipped) {
  radar->EnemyTag.push_back("AIStriker");
  Marked("AIStriker", {0, 0, 0});
  Frames(2);
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(Drawn("").size(), 1u);  // recorded, with no picture to draw
}

struct TurnCase {
  bool mapRotation;
  float markerTurn, compassTurn;
};

// With a heading of 90: markers turn against it only with MapRotation; the
// compass turns with it only without.
TEST_F(RadarTest, RotationAboutThePivot) {
  platform::Image compass;
  compass.resize(32, 16);
  platform::Textures::Add("radar/compass", compass);
  radar->NavCompass.id = "radar/compass";
  radarObject->transform()->setEulerAngles({0, 90, 0});
  Marked("Player", {0, 0, 0});
  const TurnCase cases[] = {{false, 0, 90}, {true, -90, 0}};
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.mapRotation ? "MapRotation" : "fixed map");
    radar->MapRotation = c.mapRotation;
    Frames();
    auto marker = Drawn("radar/home"), needle = Drawn("radar/compass");
    ASSERT_EQ(marker.size(), 1u);
    ASSERT_EQ(needle.size(), 1u);
    EXPECT_NEAR(marker[0].rotation, c.markerTurn, 1e-3f);
    EXPECT_NEAR(needle[0].rotation, c.compassTurn, 1e-3f);
    // The compass at its own pixel size, centred on the pivot.
    const Vector2 pivot{radar->inposition.x + radar->Size / 2, radar->inposition.y + radar->Size / 2};
    EXPECT_EQ(needle[0].rect, (Rect{pivot.x - 16, pivot.y - 8, 32, 16}));
    EXPECT_NEAR(needle[0].screen.x + needle[0].screen.width / 2, pivot.x, 1e-2f);
    EXPECT_NEAR(needle[0].screen.y + needle[0].screen.height / 2, pivot.y, 1e-2f);
  }
  platform::Textures::Remove("radar/compass");
}

// What the radar turns and tints it puts back for whatever draws after it.
TEST_F(RadarTest, LeavesTheGuiMatrixAndTintAsItFoundThem) {
  radarObject->transform()->setEulerAngles({0, 37, 0});
  radar->MapRotation = true;
  Marked("Player", {0, 0, 0});
  Frames();
  platform::GuiPass::Begin();
  glm::mat3 scaled(1.0f);
  scaled[0][0] = scaled[1][1] = 2;
  platform::GUI::matrix = scaled;
  platform::GUI::color = {0.2f, 0.4f, 0.6f, 0.8f};
  radar->OnGUI();
  EXPECT_EQ(platform::GUI::matrix, scaled);
  EXPECT_EQ(platform::GUI::color, (platform::Color{0.2f, 0.4f, 0.6f, 0.8f}));
  platform::GuiPass::End();
}

// The HUD's pause switches the radar off; its resume switches it on.
TEST_F(RadarTest, TheHudPauseSwitchesTheRadarOff) {
  HudFixture::TearDown();
  HudFixture::SetUp();
  BuildHud();
  gm->IsGameReady = true;
  radar->NavBG.id = "radar/bg";
  Frames();
  manager->buttons("pause");
  Frames();
  EXPECT_FALSE(radar->enabled());
  EXPECT_TRUE(Drawn("radar/bg").empty());
  manager->buttons("resume");
  Frames();
  EXPECT_EQ(Drawn("radar/bg").size(), 1u);
}

}  // namespace
