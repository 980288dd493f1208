// The main menu's cup panel: a new cup drawn once a team is confirmed, the
// same cup resumed after a match or a restart, what a re-entry keeps, and
// stored values that no longer fit.
#include <gtest/gtest.h>

#include "MenuFixture.h"
#include "match/LabelText.h"
#include "menus/Cup.h"
#include "menus/FinalMessageScript.h"
#include "content/MenuArt.h"
#include "match/PlayerPosition.h"
#include "menus/GroupMatches.h"
#include <set>
#include "platform/core/Random.h"
#include "platform/ui/Graphics.h"

namespace {
using namespace platform;

// Matches are numbered from 1 in the saved keys and in SlotTexture, but from 0 in Cup::Opponents,
// so match 4 is o[3].
class CupPanel : public MenuFixture {
 protected:
  GroupMatches* Panel() { return FindObjectOfType<GroupMatches>(); }
  // Through the menu as a player goes: cup mode, a team, the groups, the cup panel.
  GroupMatches* EnterNewCup(int team) {
    // EXPECT, not ASSERT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_NE(Open(), nullptr);
    menu->play();
    menu->InternationalMatch();
    menu->i = team;
    menu->NextteamSelection();
    menu->GroupsSelected();
    Frames();
    return Panel();
  }
  // kOpponent is a table of member pointers, which lets the panel's separate opponent fields be
  // read in a loop.
  Cup::Opponents Opponents(const GroupMatches* p) const {
    Cup::Opponents o{};
    for (int n = 0; n < 7; ++n) o[n] = p->*GroupMatches::kOpponent[n];
    return o;
  }
  // An empty result means the slot has no Image or an Image without a texture.
  std::string SlotTexture(const GroupMatches* p, int n) const {
    auto* img = (p->*GroupMatches::kFlag[n - 1])->GetComponent<ui::Image>();
    return img ? img->texture.id : "";
  }
  // Leaves the store as a cup has it when match `next` is the one to play; 8 means all seven are
  // behind.
  static void StoreCupUnderWay(const Cup::Opponents& o, int next, int team) {
    Cup::StoreNew(o);
    SavedKeys::matchNumber.Set(next);
    SavedKeys::playerTeamIndex.Set(team);
    SavedKeys::HasPendingCup.Set(true);
    for (int n = 1; n < next; ++n) {
      // Match n ends n+1 to n-1, so the player has won each: 2-0, 3-1, 4-2 and so on. The score
      // looked for after match 2 comes from here.
      SavedKeys::MatchScoreKey(n, SavedKeys::Side::Player).Set(n + 1);
      SavedKeys::MatchScoreKey(n, SavedKeys::Side::Opponent).Set(n - 1);
    }
  }
};

TEST_F(CupPanel, ANewCupIsDrawnStoredAndShowsOnlyTheGroupMatches) {
  Random::Seed(4);
  GroupMatches* p = EnterNewCup(5);
  ASSERT_NE(p, nullptr);
  // Team 5 sits in the group of teams 4 to 7, so its first three opponents are the others in
  // order: 4, 6, 7.
  const Cup::Opponents o = Opponents(p);
  EXPECT_EQ(o[0], 4);
  EXPECT_EQ(o[1], 6);
  EXPECT_EQ(o[2], 7);
  EXPECT_EQ(p->teamGroup, "B");
  for (int n = 1; n <= 7; ++n) {
    EXPECT_EQ(SavedKeys::MatchTeamIndexKey(n).Get(), o[n - 1]);
    EXPECT_EQ(SavedKeys::MatchScoreKey(n, SavedKeys::Side::Player).Get(), -1);
    EXPECT_EQ(SavedKeys::MatchScoreKey(n, SavedKeys::Side::Opponent).Get(), -1);
    // All seven opponents are stored at once, yet a flag appears only for matches 1 to 3; the
    // knockout slots keep the placeholder until they are reached.
    EXPECT_EQ(SlotTexture(p, n), n <= 3 ? content::MenuFlagId(true, o[n - 1]) : "menu/slot_placeholder") << n;
  }
  EXPECT_EQ(SavedKeys::matchNumber.Get(), 1);
  EXPECT_EQ(SavedKeys::playerTeamIndex.Get(), 5);
  // CurrentMatch holds a team index, not a match number: the 4 is match 1's opponent.
  EXPECT_EQ(GameManager::SharedObject().CurrentMatch, 4);
  EXPECT_EQ(Guimanager::team2, 4);
  // Nothing played: every score label has removed itself.
  for (const ui::UiElement& e : ui::VisibleElements()) EXPECT_EQ(e.name.find("Score"), std::string::npos) << e.name;
}

TEST_F(CupPanel, BackingOutAndComingBackKeepsTheDrawButMatchFourAndTheScores) {
  Random::Seed(9);
  GroupMatches* p = EnterNewCup(30);
  const Cup::Opponents first = Opponents(p);
  // A planted result: the re-entry has to put it back to -1 while the draw itself stays.
  SavedKeys::MatchScoreKey(1, SavedKeys::Side::Player).Set(3);
  menu->Back();  // to the groups overview, the cup abandoned
  EXPECT_FALSE(SavedKeys::HasPendingCup.IsOn());
  menu->GroupsSelected();
  Frames();
  const Cup::Opponents again = Opponents(p);
  // Match 4, index 3, is left out because it is drawn again and may or may not come out the same.
  // Team 30's partner group is 24 to 27, which gives the range below.
  for (int n : {0, 1, 2, 4, 5, 6}) EXPECT_EQ(again[n], first[n]) << "match " << n + 1;
  EXPECT_GE(again[3], 24);
  EXPECT_LT(again[3], 28);
  EXPECT_EQ(SavedKeys::MatchScoreKey(1, SavedKeys::Side::Player).Get(), -1);
  // Seven distinct values show that the new match 4 did not land on a kept opponent from 5 to 7.
  EXPECT_EQ(std::set<int>(again.begin(), again.end()).size(), 7u);
}

TEST_F(CupPanel, BackFromACupMatchReopensTheCupPanelWithThePlayersOwnTeam) {
  StoreCupUnderWay({20, 21, 22, 23, 24, 25, 26}, 3, 12);
  // Has to be set before the load, since the menu reads it while opening and then clears it.
  Manager::ismatchscene = true;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(PanelShown(), "cup");
  EXPECT_EQ(menu->i, 12);
  EXPECT_FALSE(Manager::ismatchscene);  // once only
  GroupMatches* p = Panel();
  // Match 3 is next, so its slot already shows o[2], team 22, while match 4 stays hidden.
  EXPECT_EQ(SlotTexture(p, 3), content::MenuFlagId(true, 22));
  EXPECT_EQ(SlotTexture(p, 4), "menu/slot_placeholder");
  EXPECT_EQ(Guimanager::team2, 22);
  // The played matches show their scores, zero-padded.
  bool shown = false;
  for (const ui::UiElement& e : ui::VisibleElements()) shown |= e.name == "CupMatch2Score" && e.text == "03 - 01";
  EXPECT_TRUE(shown);
  ASSERT_TRUE(Tap("Tournmentkickoff"));
  ASSERT_TRUE(Tap("kickoff"));
  EXPECT_EQ(Guimanager::team1, 12);
  EXPECT_TRUE(PlayerPosition::PlayerTurn);
  EXPECT_FALSE(SavedKeys::Store().dirty());  // on disk before the match loads
}

// Manager::ismatchscene is not set here, so the way back is the ContinueCup button behind play,
// not a direct opening on the cup panel. Match 5 is next, which makes o[4], team 12, the opponent.
TEST_F(CupPanel, ACupLeftUnderWayIsOfferedAgainAfterARestart) {
  StoreCupUnderWay({8, 9, 10, 11, 12, 13, 14}, 5, 3);
  ASSERT_NE(Open(), nullptr);
  ASSERT_TRUE(Tap("play"));
  ASSERT_TRUE(Tap("ContinueCup"));
  EXPECT_EQ(PanelShown(), "cup");
  EXPECT_EQ(menu->i, 3);
  EXPECT_EQ(Guimanager::team2, 12);
  EXPECT_EQ(SavedKeys::matchNumber.Get(), 5);
  EXPECT_EQ(SlotTexture(Panel(), 5), content::MenuFlagId(true, 12));  // the next match is known
  EXPECT_EQ(SlotTexture(Panel(), 6), "menu/slot_placeholder");
}

TEST_F(CupPanel, NoContinueForACupThatIsOver) {
  // HasPendingCup is on in both cases, so the flag alone must not bring the button up: a next
  // match of 8 lies past the seventh, and a lost cup is told by its own key even with match 4
  // next.
  const std::pair<const char*, int> over[] = {{"won", 8}, {"lost", 4}};
  for (const auto& [name, next] : over) {
    StoreCupUnderWay({8, 9, 10, 11, 12, 13, 14}, next, 3);
    SavedKeys::lost.Set(std::string(name) == "lost");
    ASSERT_NE(Open(), nullptr);
    menu->play();
    Frames();
    EXPECT_FALSE(Visible("ContinueCup")) << name;
  }
}

TEST_F(CupPanel, StoredValuesOutOfRangeNeverIndexPastTheCup) {
  SavedKeys::HasPendingCup.Set(true);
  // Odd matches get 99 and even ones -5, so both ends of the 0 to 31 range are overrun.
  for (int n = 1; n <= 7; ++n) SavedKeys::MatchTeamIndexKey(n).Set(n % 2 ? 99 : -5);
  SavedKeys::matchNumber.Set(42);
  SavedKeys::playerTeamIndex.Set(-3);
  Manager::ismatchscene = true;
  ASSERT_NE(Open(), nullptr);
  Frames(3);
  EXPECT_EQ(menu->i, 0);
  // 42 is not one of the seven matches, so the opponent is the fallback, team 1, as
  // Cup::CurrentMatchIndex gives it for 0 and 8.
  EXPECT_EQ(GameManager::SharedObject().CurrentMatch, 1);
  for (int n = 1; n <= 7; ++n) EXPECT_FALSE(SlotTexture(Panel(), n).empty());
}

struct Ending {
  const char* name;
  const char* message;
  bool red;
};
class ClosingScreen : public MenuFixture, public ::testing::WithParamInterface<Ending> {};

TEST_P(ClosingScreen, ShowsTheMessageInItsColourAndEndsTheCup) {
  // Stored before the load, so the closing scene finds the message when it starts.
  SavedKeys::message.Set(GetParam().message);
  SavedKeys::HasPendingCup.Set(true);
  ASSERT_TRUE(Runtime::Get().LoadSceneNow("FinalCeleberation"));
  Frames(2);
  auto* label = FindObjectOfType<FinalMessageScript>()->gameObject()->GetComponent<ui::Text>();
  EXPECT_EQ(label->text, GetParam().message);
  // Red is judged by comparing two channels, which leaves the exact shade free to change.
  EXPECT_EQ(label->color.r > label->color.g, GetParam().red);
  EXPECT_FALSE(SavedKeys::HasPendingCup.IsOn());
  EXPECT_FALSE(SavedKeys::Store().dirty());
  ASSERT_TRUE(Tap("MainMenu"));
  Frames();
  EXPECT_EQ(SceneManager::ActiveSceneName(), "MainMenu");
}

INSTANTIATE_TEST_SUITE_P(Cup, ClosingScreen,
                         ::testing::Values(Ending{"Lost", SavedKeys::kCupLostMessage, true},
                                           Ending{"Won", SavedKeys::kCupWonMessage, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
