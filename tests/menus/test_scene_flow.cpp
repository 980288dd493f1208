// The scene-based menus: the button roles, the back key, the pickers and
// their labels, the cup screen's dialogue, the splash and which menu runs.
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "content/ArtCatalog.h"
#include "content/MenuArt.h"
#include "platform/core/Time.h"
#include "match/InitGame.h"
#include "match/PauseController.h"
#include "match/PlayerPosition.h"
#include "menus/FlowTeams.h"
#include "menus/Guimanager.h"
#include "menus/MatchesSceneController.h"
#include "menus/TeamLabels.h"
#include "menus/TeamNameController.h"
#include "menus/TeamSelectionController.h"
#include "menus/TeamSelectionController2.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"

using namespace platform;

namespace {
// `quick` and `pending` are the two conditions that a role's target can depend on; `clicks` is how
// far one press must raise the click counter.
struct RoleCase {
  const char* from;
  Buttons role;
  bool quick, pending;
  const char* loads;  // "" = stays
  int clicks;
};

// Lets gtest print a failing row as its scene and role instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const RoleCase& c) {
  return os << c.from << " " << EnumNames<Buttons>::names[static_cast<int>(c.role)];
}

// Some roles branch. InternationalCup resumes at MatchesScene when a cup is pending and otherwise
// starts at the team choice; Next on the first team goes to the opponent in a quick match and to
// the groups in a cup. A role without a target in its scene still counts its click, except None. A
// pressed Back counts two.
const RoleCase kRoles[] = {
    {"MainMenu", Buttons::Play, true, false, "GameSelectionScene", 1},
    {"GameSelectionScene", Buttons::QuickMatch, false, false, "1stTeamSelection", 1},
    {"GameSelectionScene", Buttons::InternationalCup, true, true, "MatchesScene", 1},
    {"GameSelectionScene", Buttons::InternationalCup, true, false, "1stTeamSelection", 1},
    {"1stTeamSelection", Buttons::Back, true, false, "GameSelectionScene", 2},
    {"1stTeamSelection", Buttons::Next, true, false, "2ndTeamSelection", 1},
    {"1stTeamSelection", Buttons::Next, false, false, "GroupsScene", 1},
    {"GroupsScene", Buttons::Next, false, false, "MatchesScene", 1},
    {"GroupsScene", Buttons::Next, true, false, "", 1},
    {"2ndTeamSelection", Buttons::Next, true, false, "KickOffScene", 1},
    {"GameSelectionScene", Buttons::Next, true, false, "", 1},
    {"GameSelectionScene", Buttons::PrevTeam, true, false, "", 1},
    {"GameSelectionScene", Buttons::Share, true, false, "", 1},
    {"GameSelectionScene", Buttons::None, true, false, "", 0},
    {"FinalCeleberation", Buttons::MainMenu, false, false, "MainMenu", 1},
};

class RoleTable : public FlowFixture, public ::testing::WithParamInterface<RoleCase> {};

TEST_P(RoleTable, LoadsItsSceneAfterItsClicks) {
  const RoleCase& c = GetParam();
  Open(c.from);
  // Set after the load, so nothing the scene does while starting can overwrite the row's
  // conditions.
  Mode(c.quick, c.pending);
  // The counter is static and runs on from test to test, so the difference is what counts.
  const int before = ButtonAction::clicks;
  Press(c.role);
  Frames(2);
  EXPECT_EQ(Scene(), *c.loads ? c.loads : c.from);
  EXPECT_EQ(ButtonAction::clicks - before, c.clicks);
}
INSTANTIATE_TEST_SUITE_P(Roles, RoleTable, ::testing::ValuesIn(kRoles));

TEST_F(FlowFixture, ModeRolesStartAFreshFirstHalfWithThePlayersKickOff) {
  for (Buttons role : {Buttons::QuickMatch, Buttons::InternationalCup}) {
    Open("GameSelectionScene");
    GameManager& gm = GameManager::SharedObject();
    // Both values are set to the opposite of what is expected, on each round, so the press itself
    // has to put them right.
    gm.IsFirstHalf = false;
    PlayerPosition::PlayerTurn = false;
    Press(role);
    EXPECT_EQ(gm.isQuickMatch, role == Buttons::QuickMatch);
    EXPECT_TRUE(gm.IsFirstHalf);
    EXPECT_TRUE(PlayerPosition::PlayerTurn);
  }
}

TEST_F(FlowFixture, MatchRolesSetTheFlagsAndLoadTheMatchOrTheKickOff) {
  Open("KickOffScene");
  GameManager& gm = GameManager::SharedObject();
  // A pending cup, not a quick match: this is the case in which the second half goes by way of the
  // kick-off scene.
  Mode(false, true);
  InitGame::halfComplete = true;
  gm.GameTime = 40;
  AudioListener::setVolume(0);  // the end-of-half mute
  Press(Buttons::PlaySecondHalf);
  EXPECT_FALSE(InitGame::halfComplete);
  // PlayerTurn on stands for the player's kick-off, as the mode roles set it; the second half has
  // it off.
  EXPECT_FALSE(PlayerPosition::PlayerTurn);
  EXPECT_EQ(gm.GameTime, 0);
  EXPECT_FALSE(gm.IsFirstHalf);
  EXPECT_TRUE(gm.IsGameReady);
  EXPECT_EQ(AudioListener::volume(), 1) << "the menus after a match must not be silent";
  Frames(2);
  EXPECT_EQ(Scene(), "KickOffScene") << "a cup's second half passes through the kick-off";

  gm.playerTeamGoals = 3;
  gm.opponentTeamGoals = 2;
  Press(Buttons::Replay);
  EXPECT_TRUE(gm.IsFirstHalf);
  EXPECT_EQ(gm.playerTeamGoals + gm.opponentTeamGoals, 0);
  // No frame passes after Replay, so its load is still waiting and the pause checks below run in
  // the scene already open.
  EXPECT_TRUE(Runtime::Get().hasPendingLoad());

  PauseController::isPaused = false;
  Press(Buttons::Pause);
  EXPECT_TRUE(PauseController::isPaused);
  Press(Buttons::Resume);
  EXPECT_FALSE(PauseController::isPaused);
}

struct BackCase {
  const char* scene;
  bool quick, pending;
  const char* loads;
};
// A quick match takes no notice of a pending cup on KickOffScene, as the row with both on shows.
// In cup mode the same scene leads to MatchesScene with a cup pending and to the team choice
// without one. An empty target means that Back stays; note that MatchScene, which has none, is a
// different scene from MatchesScene.
const BackCase kBackTable[] = {
    {"GameSelectionScene", true, false, "MainMenu"},   {"1stTeamSelection", false, true, "GameSelectionScene"},
    {"2ndTeamSelection", true, false, "1stTeamSelection"}, {"MatchesScene", false, true, "GameSelectionScene"},
    {"MatchesScene", false, false, ""},                {"KickOffScene", false, true, "MatchesScene"},
    {"KickOffScene", false, false, "1stTeamSelection"}, {"KickOffScene", true, false, "2ndTeamSelection"},
    {"KickOffScene", true, true, "2ndTeamSelection"},  {"GroupsScene", false, false, "1stTeamSelection"},
    {"GroupsScene", true, false, ""},                  {"MainMenu", true, false, ""},
    {"MatchScene", false, true, ""},
};

TEST_F(FlowFixture, BackTableGivesEachSceneAndConditionItsTarget) {
  for (const BackCase& c : kBackTable) {
    Mode(c.quick, c.pending);
    // BackTarget works from the scene's name and the two flags, so no scene has to be loaded for
    // the table.
    EXPECT_EQ(ButtonAction::BackTarget(c.scene), c.loads)
        << c.scene << (c.quick ? " quick" : " cup") << (c.pending ? " pending" : "");
  }
}

// Each ButtonAction listens for the key by itself, so one press is counted once per button. They
// all ask for the same target, and the menu must still go back one scene, not one for each button.
TEST_F(FlowFixture, EveryButtonOfTheSceneGoesBackOnTheSameKeyPress) {
  Open("2ndTeamSelection");
  const int buttons = static_cast<int>(FindObjectsOfType<ButtonAction>().size());
  // With a single button the count below would prove nothing.
  ASSERT_GT(buttons, 1);
  const int before = ButtonAction::clicks;
  BackKey();
  Frames();
  EXPECT_EQ(Scene(), "1stTeamSelection");
  EXPECT_EQ(ButtonAction::clicks - before, buttons);
}

// The pickers' wrap rules, each on its physics step.
struct PickCase {
  // The opponent's index must avoid the player's; the player's own index just wraps.
  const char* scene;
  Buttons role;  // None: no press, only the pickers' step
  int player, opponent;
  int wantPlayer, wantOpponent;
};
// In the first row 6 steps down to 5, which is the player's team, so the picker goes on to 4. In
// the second, 31 clashes without a press, moves up and wraps to 0. Values far outside go to the
// opposite end: -7 becomes 31 and 900 becomes 0.
const PickCase kPicks[] = {
    {"2ndTeamSelection", Buttons::PrevTeam, 5, 6, 5, 4},
    {"2ndTeamSelection", Buttons::None, 31, 31, 31, 0},
    {"1stTeamSelection", Buttons::NextTeam, 31, 3, 0, 3},
    {"1stTeamSelection", Buttons::PrevTeam, 0, 3, 31, 3},
    {"2ndTeamSelection", Buttons::NextTeam, 4, 31, 4, 0},
    {"2ndTeamSelection", Buttons::PrevTeam, 4, 0, 4, 31},
    {"1stTeamSelection", Buttons::None, -7, 3, 31, 3},
    {"2ndTeamSelection", Buttons::None, 2, 900, 2, 0},
};

TEST_F(FlowFixture, PickersWrapAndNeverShowThePlayersTeamAsTheOpponent) {
  for (const PickCase& c : kPicks) {
    Open(c.scene);
    // The indices are static and carry over between rows, so both are written anew after each
    // load.
    TeamSelectionController::teamIndex = c.player;
    TeamSelectionController2::teamIndex = c.opponent;
    if (c.role != Buttons::None) Press(c.role);
    // The press just moves the index; wrapping and skipping happen on the picker's own step, which
    // needs frames to run.
    Frames(3);
    EXPECT_EQ(TeamSelectionController::teamIndex, c.wantPlayer) << c.scene << " " << c.player << "/" << c.opponent;
    EXPECT_EQ(TeamSelectionController2::teamIndex, c.wantOpponent) << c.scene << " " << c.player << "/" << c.opponent;
  }
}

TEST_F(FlowFixture, NextTeamAt31GoesTo32AndThePickerWrapsItOnItsStep) {
  Open("1stTeamSelection");
  TeamSelectionController::teamIndex = 31;
  Press(Buttons::NextTeam);
  // Between the press and the step the index lies one past the last team. Code that reads it in
  // that gap has to cope with 32 itself, as the name label in the next test does.
  EXPECT_EQ(TeamSelectionController::teamIndex, 32);
  Frames();
  EXPECT_EQ(TeamSelectionController::teamIndex, 0);
  auto* flag = FindObjectOfType<TeamSelectionController>()->gameObject()->GetComponent<ui::Image>();
  EXPECT_EQ(flag->texture.id, content::MenuFlagId(true, 0));
}

TEST_F(FlowFixture, TeamNameClampsBothIndicesAndHandsShortNamesToTheGame) {
  Open("2ndTeamSelection");
  auto* label = FindObjectOfType<TeamNameController>();
  ASSERT_NE(label, nullptr);
  // 720 / 16 is 45: the label sizes its font when it starts and does not keep a fixed size.
  EXPECT_EQ(label->gameObject()->GetComponent<ui::Text>()->fontSize, 720 / 16);
  struct Case {
    int player, opponent, shownPlayer, shownOpponent;
  } cases[] = {{-1, 32, 31, 0}, {40, -5, 0, 31}, {3, 9, 3, 9}};
  // Out-of-range indices cross to the other end instead of stopping at the nearest: below 0 shows
  // team 31, above 31 shows team 0. So -1 gives 31, while 40 gives 0.
  for (const Case& c : cases) {
    TeamSelectionController::teamIndex = c.player;
    TeamSelectionController2::teamIndex = c.opponent;
    // Refresh returns the opponent's index as shown and, in the same call, writes both names, the
    // short name and the flag into GameManager, where the checks below read them.
    EXPECT_EQ(label->Refresh(), c.shownOpponent);
    GameManager& gm = GameManager::SharedObject();
    EXPECT_EQ(gm.playerTeamName, Guimanager::TeamName(true, c.shownPlayer));
    EXPECT_EQ(gm.opponentTeamName, Guimanager::TeamName(true, c.shownOpponent));
    EXPECT_EQ(gm.opponentTeamShortName, FlowTeams::ShortName(gm.opponentTeamName));
    EXPECT_EQ(gm.playerTeamFlag.id, content::MenuFlagId(true, c.shownPlayer));
  }
  // The short name is the first three letters in capitals, whatever case the list uses.
  EXPECT_EQ(FlowTeams::ShortName("Brazil"), "BRA");
  EXPECT_EQ(FlowTeams::ShortName("usa"), "USA");
  label->TeamNames = {"Ab"};  // a short list never indexes past its end
  TeamSelectionController2::teamIndex = 20;
  // Index 20 is a valid team but lies past this one-entry list, so the label goes blank.
  label->Update();
  EXPECT_EQ(label->gameObject()->GetComponent<ui::Text>()->text, "");
}

TEST_F(FlowFixture, ScoreboardFlagsSwapSidesAtHalfTime) {
  GameObject* a = CreateObject("FlagA");
  GameObject* b = CreateObject("FlagB");
  // Both start at x 0.1, which is neither side's place, so the first check cannot pass unless the
  // components have moved them. The y and z given here must survive the swap.
  a->transform()->setPosition({0.1f, 0.9f, 3});
  b->transform()->setPosition({0.1f, 0.9f, 3});
  a->AddComponent<scoreFieldFlagePosition>();
  b->AddComponent<scorefieldFlagePosition2>();
  for (bool first : {true, false}) {
    GameManager::SharedObject().IsFirstHalf = first;
    Frames();
    EXPECT_FLOAT_EQ(a->transform()->position().x, first ? 0.45f : 0.68f);
    EXPECT_FLOAT_EQ(b->transform()->position().x, first ? 0.68f : 0.45f);
    EXPECT_FLOAT_EQ(a->transform()->position().y, 0.9f);
    EXPECT_FLOAT_EQ(b->transform()->position().z, 3);
  }
}

TEST_F(FlowFixture, MainMenuAfterAWonFinalClosesTheCupAndTheClosingScreenLeadsHome) {
  Open("GameSelectionScene");
  Mode(false, true);
  // 8 is one past the last of the seven matches, which is how a cup played to its end is stored.
  SavedKeys::matchNumber.Set(8);
  Press(Buttons::MainMenu);
  // Checked before any frame passes: the press itself clears the flag, not the scene it leads to.
  // With the flag gone, the second MainMenu press goes home.
  EXPECT_FALSE(SavedKeys::HasPendingCup.IsOn());
  Frames(2);
  EXPECT_EQ(Scene(), "FinalCeleberation");
  Press(Buttons::MainMenu);
  Frames(2);
  EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(FlowFixture, MainMenuFromACupMatchResumesTheCupScreenUntilTheFinal) {
  struct Case {
    int matchNumber;
    const char* loads;
  } cases[] = {{2, "MatchesScene"}, {6, "MatchesScene"}, {7, "MainMenu"}};
  for (const Case& c : cases) {
    Open("KickOffScene");
    Mode(false, true);
    SavedKeys::matchNumber.Set(c.matchNumber);
    // Remembered because the press flips the turn, and its value carries over from one case to the
    // next.
    bool turn = PlayerPosition::PlayerTurn;
    // Stands for a paused match. The press has to bring the scale back to 1, or time would stand
    // still in the menu that follows.
    Time::setTimeScale(0);
    Press(Buttons::MainMenu);
    EXPECT_NE(PlayerPosition::PlayerTurn, turn);
    EXPECT_EQ(Time::timeScale(), 1);
    Frames(2);
    EXPECT_EQ(Scene(), c.loads) << "matchNumber " << c.matchNumber;
  }
}

TEST_F(FlowFixture, CupScreenBackKeyTogglesItsDialogueAndGivesBackTheVolumeItFound) {
  Mode(false, false);
  // Set before the load, because the cup screen draws its opponents for this team as it starts.
  // Team 5 gives group-mates 4, 6 and 7, so match 1 is against 4 and match 3 against 7.
  TeamSelectionController::teamIndex = 5;
  Open("MatchesScene");
  auto* cup = FindObjectOfType<MatchesSceneController>();
  ASSERT_NE(cup, nullptr);
  EXPECT_EQ(cup->match1TeamIndex, 4);
  EXPECT_EQ(cup->match3TeamIndex, 7);
  EXPECT_EQ(SavedKeys::playerTeamIndex.Get(), 5);
  EXPECT_EQ(TeamSelectionController2::teamIndex, 4);
  // With the cup now stored, the back key also leaves for the mode choice:
  // the dialogue it opened on the way out must not leave the menus silent.
  AudioListener::setVolume(0.7f);
  BackKey();
  Frames();
  EXPECT_EQ(Scene(), "GameSelectionScene");
  // 0.7 is neither silence nor full volume, so both a mute left behind and a plain reset to 1
  // would fail.
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.7f);
}

TEST_F(FlowFixture, CupScreenDialogueShowsAndHidesAndNoQuitRestoresTheVolume) {
  Mode(false, true);
  Open("MatchesScene");
  // Cleared only after the load: opening the screen without a pending cup would start a new one.
  SavedKeys::HasPendingCup.Set(false);  // the back key stays on this screen
  auto* cup = FindObjectOfType<MatchesSceneController>();
  AudioListener::setVolume(0.8f);
  BackKey();
  EXPECT_TRUE(cup->quitDialog->activeSelf());
  EXPECT_EQ(AudioListener::volume(), 0);
  BackKey();
  EXPECT_FALSE(cup->quitDialog->activeSelf());
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);
  // The third press opens the dialogue again, so that NO_QUIT has something to close and a volume
  // to give back.
  BackKey();
  Press(Buttons::NO_QUIT);
  EXPECT_FALSE(cup->quitDialog->activeSelf());
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f) << "the effects keep their sound with the music off";
}

TEST_F(FlowFixture, ResumedCupKeepsItsOpponentsAndAStoredTeamOutsideTheCupIsMadeSafe) {
  Mode(false, true);
  // Opponents 11 to 17, values that no draw for a real team would give as a whole, so a fresh draw
  // could not pass for the stored cup.
  for (int n = 1; n <= 7; ++n) SavedKeys::MatchTeamIndexKey(n).Set(n + 10);
  SavedKeys::matchNumber.Set(3);
  SavedKeys::playerTeamIndex.Set(77);
  Open("MatchesScene");
  auto* cup = FindObjectOfType<MatchesSceneController>();
  EXPECT_EQ(cup->match1TeamIndex, 11);
  // Match 3 is next and its opponent is 3 + 10; CurrentMatch again holds the team, not the number
  // of the match.
  EXPECT_EQ(GameManager::SharedObject().CurrentMatch, 13);
  EXPECT_EQ(TeamSelectionController2::teamIndex, 13);
  // The stored 77 is no cup team, so it becomes 0 before anything is indexed with it.
  EXPECT_EQ(TeamSelectionController::teamIndex, 0);
  auto* slot4 = cup->flag4->GetComponent<ui::Image>();
  EXPECT_EQ(slot4->texture.id, "menu/slot_placeholder") << "match 4 is not reached yet";
}

TEST_F(FlowFixture, KickOffWritesTheHudsTeamsInTheListTheMatchReads) {
  TeamSelectionController::teamIndex = 9;
  TeamSelectionController2::teamIndex = 20;
  // Both modes of this flow pick from the cup's 32 teams. The names must therefore come from that
  // list, TeamName(true, ...), in a quick match as well, where the panel menu uses the other list.
  for (bool quick : {true, false}) {
    GameManager::SharedObject().isQuickMatch = quick;
    FlowTeams::WriteMatchTeams();
    content::MatchSides sides = content::CurrentSides();
    EXPECT_EQ(sides.homeTeam().name, Guimanager::TeamName(true, 9)) << (quick ? "quick" : "cup");
    EXPECT_EQ(sides.awayTeam().name, Guimanager::TeamName(true, 20)) << (quick ? "quick" : "cup");
    EXPECT_EQ(GameManager::SharedObject().opponentTeamTexture.id, content::JerseyId(true, 20));
  }
}

TEST_F(FlowFixture, SplashShowsForTwoSecondsThenTheStartUpScene) {
  Open("Splash");
  EXPECT_TRUE(GameManager::SharedObject().isQuickMatch);
  // kDt turns seconds into frames. The two waits, 1.8 and then 0.4 more, stand on either side of
  // the two-second mark, so a splash that is clearly too short or too long fails.
  Frames(static_cast<int>(1.8f / kDt));
  EXPECT_EQ(Scene(), "Splash");
  Frames(static_cast<int>(0.4f / kDt));
  EXPECT_EQ(Scene(), "Startup");
}

TEST_F(FlowFixture, PanelFlowGoesStraightOnToTheStartUpScene) {
  // Replaces the override from SetUp and has to come before the load, since the splash chooses as
  // it starts. The two frames inside Open are then enough to reach the next scene.
  MenuFlow::SetOverride(MenuFlow::kPanel);
  Open("Splash");
  EXPECT_EQ(Scene(), "Startup");
}

TEST_F(FlowFixture, MainMenuRunsTheRootOfTheChosenFlow) {
  for (const char* flow : {MenuFlow::kScenes, MenuFlow::kPanel}) {
    MenuFlow::SetOverride(flow);
    Open("MainMenu");
    // Compared as a string, because comparing two char pointers would test addresses and not text.
    const bool scenes = flow == std::string(MenuFlow::kScenes);
    GameObject* panelMenu = Find("Menu");
    GameObject* flowMenu = Find("FlowMenu");
    // A root that is not running may be either missing from Find or present but inactive; both
    // count as off.
    EXPECT_EQ(panelMenu != nullptr && panelMenu->activeInHierarchy(), !scenes) << flow;
    EXPECT_EQ(flowMenu != nullptr && flowMenu->activeInHierarchy(), scenes) << flow;
  }
  // The stored setting chooses when no option overrides it.
  MenuFlow::SetOverride("");
  // This works only because the override was emptied just before; while one is set, the stored
  // value is not what decides.
  SavedKeys::menuFlow.Set("scenes");
  EXPECT_TRUE(MenuFlow::Scenes());
  SavedKeys::menuFlow.Set("panels");
  EXPECT_FALSE(MenuFlow::Scenes());
}

TEST_F(FlowFixture, MainMenuBackKeyTogglesTheQuitDialogue) {
  Open("MainMenu");
  // Looked up once under its parent and kept, so the checks hold the same object while it is shown
  // and hidden.
  Transform* found = Find("FlowMenu")->transform()->Find("QuitDialog");
  ASSERT_NE(found, nullptr);
  GameObject* dialog = found->gameObject();
  AudioListener::setVolume(1);
  BackKey();
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_EQ(AudioListener::volume(), 0);
  BackKey();
  EXPECT_FALSE(dialog->activeSelf());
  EXPECT_EQ(AudioListener::volume(), 1);
}
}  // namespace
