// Every command word of the HUD's buttons: the flags, time scale, volume,
// panels and scene it leaves behind.
#include "match/InitGame.h"
#include "match/PlayerPosition.h"
#include "menus/SavedKeys.h"
#include "platform/ui/Button.h"
#include "test_hud_fixture.h"

namespace {

class HudButtonsTest : public HudFixture {
 protected:
  // A HUD paused over an open full-time panel at the end of the first half
  // of a quick match, 2 - 1 up, the sound off: every word changes something.
  void PausedAtTheEnd() {
    BuildHud();
    Frames();
    gm->isQuickMatch = true;
    gm->IsFirstHalf = true;
    gm->IsGameReady = false;
    gm->GameTime = InitGame::kHalfLength + 1;
    gm->playerTeamGoals = 2;
    gm->opponentTeamGoals = 1;
    Manager::pause = true;
    PauseController::isPaused = true;
    PauseController::isMuted = true;
    InitGame::matchcomplete = true;
    InitGame::halfComplete = true;
    PlayerPosition::PlayerTurn = true;
    platform::Time::setTimeScale(0);
    platform::AudioListener::setVolume(0);
    pausePanel->SetActive(true);
    fullPanel->SetActive(true);
    radar->setEnabled(false);
  }
};

struct WordCase {
  const char* word;
  bool pause, isPaused;
  float timeScale, volume;
  bool pausePanel, fullPanel, radarOn;
  const char* scene;  // the scene loaded at the end of the frame; "" for none
};

TEST_F(HudButtonsTest, EveryWordLeavesItsState) {
  const WordCase cases[] = {
      // word       pause  paused  scale vol  pausePanel full  radar  scene
      {"pause", true, true, 0, 0, true, true, false, ""},
      {"resume", false, false, 1, 1, false, true, true, ""},
      {"replay", false, false, 1, 1, false, false, false, "MatchScene"},
      {"2ndhalf", false, false, 1, 1, true, true, false, "MatchScene"},
      {"menu", false, false, 1, 1, false, false, false, "MainMenu"},
      {"next", false, false, 1, 1, false, false, false, ""},
      {"kickoff", true, true, 0, 0, true, true, false, ""},  // not a word of the HUD
      {"", true, true, 0, 0, true, true, false, ""},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(std::string("word \"") + c.word + "\"");
    SetUp();
    PausedAtTheEnd();
    if (std::string(c.word) == "pause") {  // from a running game
      Manager::pause = PauseController::isPaused = false;
      platform::Time::setTimeScale(1);
      platform::AudioListener::setVolume(1);
      pausePanel->SetActive(false);
      radar->setEnabled(true);
    }
    const std::string before = SceneName();
    manager->buttons(c.word);
    EXPECT_EQ(Manager::pause, c.pause);
    EXPECT_EQ(PauseController::isPaused, c.isPaused);
    EXPECT_EQ(TimeScale(), c.timeScale);
    EXPECT_EQ(Volume(), c.volume);
    EXPECT_EQ(PauseController::isMuted, c.volume == 0);
    EXPECT_EQ(pausePanel->activeSelf(), c.pausePanel);
    EXPECT_EQ(fullPanel->activeSelf(), c.fullPanel);
    EXPECT_EQ(radar->enabled(), c.radarOn);
    Frames();
    EXPECT_EQ(SceneName(), *c.scene ? c.scene : before);
    TearDown();
  }
}

// What each word does to the match state (the scene change aside).
TEST_F(HudButtonsTest, ReplayStartsAFreshFirstHalf) {
  PausedAtTheEnd();
  gm->IsFirstHalf = false;
  manager->buttons("replay");
  EXPECT_TRUE(gm->IsFirstHalf);
  EXPECT_TRUE(gm->IsGameReady);
  EXPECT_EQ(gm->playerTeamGoals, 0);
  EXPECT_EQ(gm->opponentTeamGoals, 0);
}

TEST_F(HudButtonsTest, SecondHalfKeepsTheGoalsAndGivesTheKickOffAway) {
  PausedAtTheEnd();
  manager->once = false;
  manager->buttons("2ndhalf");
  EXPECT_FALSE(gm->IsFirstHalf);
  EXPECT_TRUE(gm->IsGameReady);
  EXPECT_EQ(gm->GameTime, 0);
  EXPECT_EQ(gm->playerTeamGoals, 2);
  EXPECT_EQ(gm->opponentTeamGoals, 1);
  EXPECT_FALSE(PlayerPosition::PlayerTurn);
  EXPECT_FALSE(InitGame::halfComplete);
  EXPECT_TRUE(manager->once);
  EXPECT_EQ(Text(manager->half), "2ND HALF");
}

TEST_F(HudButtonsTest, MenuClearsTheHalfFlagsAndFlipsTheKickOff) {
  PausedAtTheEnd();
  manager->buttons("menu");
  EXPECT_FALSE(InitGame::matchcomplete);
  EXPECT_FALSE(InitGame::halfComplete);
  EXPECT_FALSE(PlayerPosition::PlayerTurn);
  EXPECT_FALSE(Manager::ismatchscene);
}

// On 45:00 the panel is open while play still runs; its buttons wait for
// the tick that ends the half, so the half's end (and a cup result) is
// never skipped. Before then a tap changes nothing.
class PanelButtonWaits : public HudButtonsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PanelButtonWaits, ForTheEndOfTheHalf) {
  PausedAtTheEnd();
  platform::CreateObject("Clock")->AddComponent<InitGame>();
  gm->GameTime = InitGame::kHalfLength;
  InitGame::matchcomplete = InitGame::halfComplete = false;
  gm->IsGameReady = true;
  PlayerPosition::PlayerTurn = true;
  manager->buttons(GetParam());
  EXPECT_TRUE(gm->IsFirstHalf);
  EXPECT_TRUE(PlayerPosition::PlayerTurn) << "the tap was taken before the half ended";
  InitGame::matchcomplete = true;  // the tick to 45:01 ended the half
  manager->buttons(GetParam());
  EXPECT_FALSE(PlayerPosition::PlayerTurn) << "the tap after the end is taken";
}
INSTANTIATE_TEST_SUITE_P(Words, PanelButtonWaits, ::testing::Values("2ndhalf", "menu"),
                         [](const auto& info) { return std::string(info.param) == "menu" ? "Menu" : "SecondHalf"; });

struct MenuCase {
  bool quick;
  int matchNumber;
  int pendingBefore;
  int pendingAfter;
  bool ismatchscene;
  const char* scene;
};

// Leaving a cup match stores the cup as pending, so the cup panel resumes it;
// the final (match 7) is resumed like every match before it. A won cup goes
// to the celebration and is pending no more.
TEST_F(HudButtonsTest, MenuChoosesTheSceneByTheCup) {
  const MenuCase cases[] = {
      {true, 3, 0, 0, false, "MainMenu"},
      {true, 8, 1, 1, false, "MainMenu"},
      {false, 1, 0, 1, true, "MainMenu"},
      {false, 6, 0, 1, true, "MainMenu"},
      {false, 7, 0, 1, true, "MainMenu"},
      {false, 8, 1, 0, false, "FinalCeleberation"},
      {false, 9, 1, 0, false, "FinalCeleberation"},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(std::string(c.quick ? "quick" : "cup") + ", matchNumber " + std::to_string(c.matchNumber));
    SetUp();
    PausedAtTheEnd();
    gm->isQuickMatch = c.quick;
    SavedKeys::matchNumber.Set(c.matchNumber);
    SavedKeys::HasPendingCup.Set(c.pendingBefore == 1);
    manager->buttons("menu");
    EXPECT_EQ(SavedKeys::HasPendingCup.Get(), c.pendingAfter);
    EXPECT_EQ(Manager::ismatchscene, c.ismatchscene);
    Frames();
    EXPECT_EQ(SceneName(), c.scene);
    TearDown();
  }
}

TEST_F(HudButtonsTest, MenuFromTheCelebrationGoesToTheMainMenu) {
  ASSERT_TRUE(platform::Runtime::Get().LoadSceneNow("FinalCeleberation"));
  BuildHud();
  Frames();
  gm->isQuickMatch = false;
  SavedKeys::matchNumber.Set(8);
  SavedKeys::HasPendingCup.Set(true);
  manager->buttons("menu");
  Frames();
  EXPECT_EQ(SceneName(), "MainMenu");
  EXPECT_TRUE(SavedKeys::HasPendingCup.IsOn());
}

// The scene's buttons reach the HUD through their onClick call by name.
TEST_F(HudButtonsTest, ACanvasButtonCallsButtonsWithItsWord) {
  BuildHud();
  Frames();
  auto* button = platform::CreateObject("PauseButton")->AddComponent<platform::ui::Button>();
  platform::ui::ButtonCall call;
  call.target = manager->gameObject();
  call.component = "Manager";
  call.method = "buttons";
  call.argument = "pause";
  call.hasArgument = true;
  button->onClick.push_back(call);
  button->Click();
  EXPECT_TRUE(Manager::pause);
  EXPECT_TRUE(pausePanel->activeSelf());
  EXPECT_EQ(Errors(), 0);
}

// Without a radar object the pause and resume still run.
TEST_F(HudButtonsTest, PauseWithoutARadarRunsTheRest) {
  BuildHud();
  manager->camera.reset();
  Frames();
  manager->buttons("pause");
  EXPECT_TRUE(pausePanel->activeSelf());
  EXPECT_EQ(TimeScale(), 0);
  manager->buttons("resume");
  EXPECT_FALSE(pausePanel->activeSelf());
  EXPECT_EQ(TimeScale(), 1);
}

}  // namespace
