// The panel menu as a player meets it: one panel at a time, browsing that
// wraps, refusals of a match against oneself, the back button and key, the
// sound switches, and the kick-off behind the loading panel.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "match/PlayerPosition.h"
#include "platform/audio/AudioSource.h"
#include "match/LabelText.h"
#include "platform/core/Time.h"

namespace {
using namespace platform;

TEST_F(MenuFixture, OpensOnTheMainPanelWithOneOfTheThreeMatchConditions) {
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(PanelShown(), "main");
  EXPECT_TRUE(Visible("play"));
  // QuickGame belongs to the mode panel; its absence shows that no second panel lies open under
  // the main one.
  EXPECT_FALSE(Visible("QuickGame"));
}

// `from` and `expected` are values of menu->i, the player's team, or of menu->j, the opponent's,
// depending on which of them `action` moves.
struct Browse {
  const char* name;
  bool cup;
  const char* action;
  int from, expected;
};
class MenuBrowsing : public MenuFixture, public ::testing::WithParamInterface<Browse> {};

TEST_P(MenuBrowsing, WrapsAtTheEndsOfTheModesList) {
  const Browse& b = GetParam();
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Tap("play"));
  ASSERT_TRUE(Tap(b.cup ? "InternationalMatch" : "QuickGame"));
  // The action's own name tells the side: preOppteam and nextOppteam contain "Opp", preMyteam and
  // nextMyteam do not.
  bool opponent = std::string(b.action).find("Opp") != std::string::npos;
  // The opponent's arrows are on the panel after the player's, so one more step is needed. The
  // starting index is written after this walk because QuickGame sets i back to 0 and would wipe an
  // earlier value.
  if (opponent) {
    ASSERT_TRUE(Tap("NextteamSelection"));
  }
  (opponent ? menu->j : menu->i) = b.from;
  ASSERT_TRUE(Tap(b.action));
  EXPECT_EQ(opponent ? menu->j : menu->i, b.expected);
}

// The last index differs by mode: 51 in the quick-match list, 31 in the cup's. Stepping back from
// 0 in the cup must therefore give 31, not 51.
INSTANTIATE_TEST_SUITE_P(Ends, MenuBrowsing,
                         ::testing::Values(Browse{"QuickPrevAtZero", false, "preMyteam", 0, 51},
                                           Browse{"QuickNextAtLast", false, "nextMyteam", 51, 0},
                                           Browse{"CupPrevAtZero", true, "preMyteam", 0, 31},
                                           Browse{"CupNextAtLast", true, "nextMyteam", 31, 0},
                                           Browse{"OpponentPrevAtZero", false, "preOppteam", 0, 51},
                                           Browse{"OpponentNextAtLast", false, "nextOppteam", 51, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// QuickGame leaves i at 0 and j at its default 1. One step makes i 1 as well, so NextGame stays on
// the opponent panel; a step of the opponent to 2 lets it through. The two names at the end are
// therefore teams 1 and 2 of the quick list.
TEST_F(MenuFixture, AQuickMatchAgainstItselfIsRefusedUntilTheOpponentDiffers) {
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Tap("play"));
  ASSERT_TRUE(Tap("QuickGame"));
  ASSERT_TRUE(Tap("nextMyteam"));  // team 1, the opponent's default
  ASSERT_TRUE(Tap("NextteamSelection"));
  ASSERT_TRUE(Tap("NextGame"));
  EXPECT_EQ(PanelShown(), "opponent");
  ASSERT_TRUE(Tap("nextOppteam"));
  ASSERT_TRUE(Tap("NextGame"));
  EXPECT_EQ(PanelShown(), "kickoff");
  // The kick-off panel names both sides.
  EXPECT_EQ(LabelText(menu->mycountryname2.get()), Guimanager::TeamName(false, 1));
  EXPECT_EQ(LabelText(menu->opponentcountryname2.get()), Guimanager::TeamName(false, 2));
}

TEST_F(MenuFixture, QuickGameResetsThePlayerTeamButKeepsTheOpponent) {
  ASSERT_NE(Open(), nullptr);
  // Neither value is a default, so a reset of either index would show.
  menu->i = 7;
  menu->j = 9;
  menu->QuickGame();
  EXPECT_EQ(menu->i, 0);
  EXPECT_EQ(menu->j, 9);
  EXPECT_TRUE(GameManager::SharedObject().isQuickMatch);
  EXPECT_TRUE(PlayerPosition::PlayerTurn);
}

TEST_F(MenuFixture, KickOffShowsLoadingAndStartsTheMatchSceneASecondLater) {
  ASSERT_NE(Open(), nullptr);
  menu->play();
  menu->QuickGame();
  menu->NextteamSelection();
  // The teams are written after QuickGame, which would otherwise set i back to 0.
  menu->i = 3;
  menu->j = 8;
  menu->NextGame();
  // Tap finds a button only when it is on screen, so the panel opened by the direct calls gets a
  // frame first.
  Frames();
  ASSERT_TRUE(Tap("kickoff"));
  EXPECT_EQ(PanelShown(), "loading");
  EXPECT_EQ(Guimanager::team1, 3);
  EXPECT_EQ(Guimanager::team2, 8);
  EXPECT_EQ(GameManager::SharedObject().playerTeamName, Guimanager::TeamName(false, 3));
  // The tap must not change the scene at once: the delay is what gives the loading panel its time
  // on screen.
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
  Frames(70);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), Guimanager::kMatchSceneIndex);
}

// Back, from each panel: where it leads and what it does to a pending cup.
struct BackCase {
  // `open` is a pointer to member, so the table can name a panel before any menu exists. `cup`
  // sets the mode, which decides where the kick-off panel leads: to the opponent in a quick match,
  // to the team in a cup.
  const char* panel;
  Ref<GameObject> Guimanager::*open;
  bool cup;
  const char* shownAfter;
  bool pendingAfter;
};
class MenuBack : public MenuFixture, public ::testing::WithParamInterface<BackCase> {};

TEST_P(MenuBack, GoesBackOnePanel) {
  const BackCase& c = GetParam();
  ASSERT_NE(Open(), nullptr);
  GameManager::SharedObject().isQuickMatch = !c.cup;
  // The main panel has to be hidden by hand, since this skips the menu's own way to the panel;
  // otherwise PanelShown would answer with two names joined by "+".
  menu->mainpanel->SetActive(false);
  (menu->*c.open)->SetActive(true);
  // On in the quick cases too, so that a Back which wrongly clears it is noticed. The three cup
  // rows expect it off, the others expect it kept.
  SavedKeys::HasPendingCup.Set(true);
  Frames();
  ASSERT_TRUE(Tap("Back")) << c.panel << " has no Back button on screen";
  EXPECT_EQ(PanelShown(), c.shownAfter);
  EXPECT_EQ(SavedKeys::HasPendingCup.IsOn(), c.pendingAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, MenuBack,
    ::testing::Values(BackCase{"mode", &Guimanager::modepanel, false, "main", true},
                      BackCase{"team", &Guimanager::firstTeamselection, false, "mode", true},
                      BackCase{"opponent", &Guimanager::secondTeamselection, false, "team", true},
                      BackCase{"kickoffQuick", &Guimanager::kickoffpanel, false, "opponent", true},
                      BackCase{"kickoffCup", &Guimanager::kickoffpanel, true, "team", false},
                      BackCase{"groups", &Guimanager::TournmentTotalGroups, true, "team", false},
                      BackCase{"cup", &Guimanager::TournmenmtMatchGroups, true, "groups", false},
                      BackCase{"settings", &Guimanager::Settingpanel, false, "main", true}),
    [](const auto& info) { return std::string(info.param.panel); });

TEST_F(MenuFixture, TheBackKeyOpensTheExitDialogueOnTheMainPanelAndClosesIt) {
  ASSERT_NE(Open(), nullptr);
  InputFeed::KeyDown("escape");
  Frames();
  // The release has to be seen before the second press, or the key would just count as held.
  InputFeed::KeyUp("escape");
  Frames();
  EXPECT_EQ(PanelShown(), "exit");
  InputFeed::KeyDown("escape");
  Frames();
  InputFeed::KeyUp("escape");
  Frames();
  EXPECT_EQ(PanelShown(), "main");
}

// The Back button in the table above leaves the cup panel at once and drops the cup. The key, with
// match 3 next, has to ask first.
TEST_F(MenuFixture, TheBackKeyAsksBeforeAbandoningACupUnderWay) {
  SavedKeys::HasPendingCup.Set(true);
  SavedKeys::matchNumber.Set(3);
  ASSERT_NE(Open(), nullptr);
  menu->mainpanel->SetActive(false);
  menu->TournmenmtMatchGroups->SetActive(true);
  Frames();
  InputFeed::KeyDown("escape");
  Frames();
  InputFeed::KeyUp("escape");
  Frames();
  EXPECT_TRUE(Active(menu->abandonPanel));
  // PanelShown does not list the abandon panel, so "cup" here means that the cup panel is still
  // open beneath the question.
  EXPECT_EQ(PanelShown(), "cup");
  ASSERT_TRUE(Tap("Back"));  // "no": the cup stays
  EXPECT_FALSE(Active(menu->abandonPanel));
  EXPECT_TRUE(SavedKeys::HasPendingCup.IsOn());
  EXPECT_EQ(PanelShown(), "cup");
  menu->abandonPanel->SetActive(true);
  Frames();
  ASSERT_TRUE(Tap("AbandonCup"));
  EXPECT_FALSE(SavedKeys::HasPendingCup.IsOn());
  EXPECT_EQ(PanelShown(), "groups");
}

// The stored switch is reversed: 1 under "Sound" means muted, with the listener paused and the
// soundoff icon shown. That is why soundOn() leaves 0 behind.
TEST_F(MenuFixture, StoredSoundSwitchesPauseTheListenerAndShowTheirIcons) {
  SavedKeys::Sound.Set(true);
  ASSERT_NE(Open(), nullptr);
  EXPECT_TRUE(AudioListener::pause());
  EXPECT_TRUE(Active(menu->soundoff));
  EXPECT_FALSE(Active(menu->soundon));
  menu->soundOn();
  EXPECT_FALSE(AudioListener::pause());
  EXPECT_EQ(SavedKeys::Sound.Get(), 0);
  EXPECT_TRUE(Active(menu->soundon));
}

TEST_F(MenuFixture, OnlyOneCountsAsASoundSwitchOn) {
  SavedKeys::Sound.Set(false);
  // Written through the store because Set takes a bool and can store just 1 or 0. A 2 does not
  // count as on, so the listener keeps running.
  SavedKeys::Store().SetInt("Sound", 2);
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(AudioListener::pause());
}

}  // namespace
