// The stand-in main menu: its "Play" button sets up a quick match.
#include "menus/StandInMenu.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/TeamData.h"
#include "match/GameManager.h"
#include "match/PlayerPosition.h"
#include "menus/Guimanager.h"
#include "menus/SavedKeys.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiSystem.h"

namespace {
using namespace platform;

// Drives the runtime by hand, one frame at a time. Tests load a scene, run a frame so that a GUI
// pass is recorded, then read labels and buttons back from GuiPass::Records().
class StandInMenuTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;

  void SetUp() override {
    Debug::SetEcho(false);
    Runtime& rt = Runtime::Get();
    rt.Reset();
    InputFeed::Reset();
    // Must be read before the next line overwrites it, since TearDown puts this value back.
    savedRoot_ = rt.assetRoot;
    rt.assetRoot = PITCHSIDE_BINARY_DIR "/assets";
    ASSERT_TRUE(rt.loadBuildList());
    ui::UiSystem::Install();
    rt.hooks.pollInput = [] { InputFeed::BeginFrame(kDt); };
    InputFeed::SetScreenSize(1280, 720);
    // Comes last, so that nothing logged during set-up is counted among the errors a test looks
    // for.
    Debug::Clear();
  }
  void TearDown() override {
    Runtime& rt = Runtime::Get();
    rt.Reset();
    rt.hooks = {};
    rt.assetRoot = savedRoot_;
    rt.buildList.clear();
    InputFeed::Reset();
    Debug::Clear();  // the refused match scene load is this test's own
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) Runtime::Get().Frame(kDt);
  }
  // A tap at the centre of the last pass's Play button.
  void TapPlay() {
    const GuiPass::Record* play = nullptr;
    for (const GuiPass::Record& r : GuiPass::Records())
      if (r.kind == "Button" && r.text == "Play") play = &r;
    // A fatal assertion here returns from TapPlay alone; the calling test carries on and its own
    // expectations then run without a tap.
    ASSERT_NE(play, nullptr);
    float x = play->screen.x + play->screen.width / 2;
    // GUI rectangles measure y down from the top, touches up from the bottom. On the 720-high
    // screen a button at y 300 with height 60 is tapped at 720 - (300 + 30) = 390.
    float y = static_cast<float>(Input::screenHeight()) - (play->screen.y + play->screen.height / 2);
    InputFeed::TouchDown(0, x, y);
    // The press needs a frame of its own, so that it is seen before the release.
    Frames();
    InputFeed::TouchUp(0, x, y);
    Frames();
  }

 private:
  std::string savedRoot_;
};

TEST_F(StandInMenuTest, NamesTheTwoTeams) {
  ASSERT_TRUE(Runtime::Get().LoadSceneNow("MainMenu"));
  Frames();
  const auto& quick = content::Teams().quick;
  // Fatal, because the loop below indexes quick[0] and quick[1].
  ASSERT_GE(quick.size(), 2u);
  bool found = false;
  for (const GuiPass::Record& r : GuiPass::Records())
    found |= r.kind == "Label" && r.text == quick[0].name + " v " + quick[1].name;
  EXPECT_TRUE(found);
}

TEST_F(StandInMenuTest, PlaySetsUpAQuickMatchAndAsksForTheMatchScene) {
  GameManager& gm = GameManager::SharedObject();
  // Each flag starts at the opposite of what is expected after the tap, so a leftover value cannot
  // pass the test.
  gm.isQuickMatch = false;
  gm.IsFirstHalf = false;
  PlayerPosition::PlayerTurn = false;
  SavedKeys::HasPendingCup.Set(true);
  ASSERT_TRUE(Runtime::Get().LoadSceneNow("MainMenu"));
  Frames();
  TapPlay();

  EXPECT_TRUE(gm.isQuickMatch);
  EXPECT_TRUE(gm.IsFirstHalf);
  EXPECT_TRUE(PlayerPosition::PlayerTurn);
  EXPECT_FALSE(SavedKeys::HasPendingCup.IsOn());
  EXPECT_EQ(Guimanager::team1, StandInMenu::kPlayerTeam);
  EXPECT_EQ(Guimanager::team2, StandInMenu::kOpponentTeam);
  const auto& quick = content::Teams().quick;
  EXPECT_EQ(gm.playerTeamName, quick[0].name);
  EXPECT_EQ(gm.opponentTeamName, quick[1].name);
  EXPECT_EQ(gm.playerTeamShortName.size(), 3u);

  // The match scene is asked for; until it exists its load is one logged error and the menu stays.
  int errors = 0;
  for (const LogEntry& e : Debug::Entries()) errors += e.error && e.text.find("MatchScene") != std::string::npos;
  if (std::filesystem::exists(Runtime::Get().assetRoot + "/scenes/MatchScene.json")) {
    EXPECT_TRUE(SceneManager::ActiveSceneName() == "MatchScene" || errors > 0);
  } else {
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
  }
}

}  // namespace
