// The running scoreboard, the clock label and the end-of-half panels.
#include "content/ArtCatalog.h"
#include "content/TeamsFixture.h"
#include "match/InitGame.h"
#include "menus/SavedKeys.h"
#include "test_hud_fixture.h"

namespace {

class HudScoreboardTest : public HudFixture {};

struct SidesCase {
  bool firstHalf;
  bool quick;
  std::string team1Goals, Team2Goals, team1flag, team2flag;
};

// Human team 3 with two goals, computer team 7 with one. The second half is
// seen from the other side, so the human team moves to the right.
TEST_F(HudScoreboardTest, SidesSwapInTheSecondHalf) {
  const SidesCase cases[] = {
      {true, true, "2", "1", "quick/3", "quick/7"},
      {false, true, "1", "2", "quick/7", "quick/3"},
      {true, false, "2", "1", "cup/3", "cup/7"},
      {false, false, "1", "2", "cup/7", "cup/3"},
  };
  for (const SidesCase& c : cases) {
    SCOPED_TRACE(std::string(c.firstHalf ? "first half" : "second half") + (c.quick ? ", quick" : ", cup"));
    SetUp();
    BuildHud();
    Guimanager::team1 = 3;
    Guimanager::team2 = 7;
    gm->IsFirstHalf = c.firstHalf;
    gm->isQuickMatch = c.quick;
    gm->playerTeamGoals = 2;
    gm->opponentTeamGoals = 1;
    gm->IsGameReady = false;  // the scoreboard follows the goals even while play is stopped
    Frames();
    EXPECT_EQ(Text(manager->team1Goals), c.team1Goals);
    EXPECT_EQ(Text(manager->Team2Goals), c.Team2Goals);
    EXPECT_EQ(Texture(manager->team1flag), c.team1flag);
    EXPECT_EQ(Texture(manager->team2flag), c.team2flag);
    // The panels keep the human team on the left.
    const std::string human = c.quick ? "quick/3" : "cup/3", computer = c.quick ? "quick/7" : "cup/7";
    EXPECT_EQ(Texture(manager->team1flaghalf), human);
    EXPECT_EQ(Texture(manager->team1flagcomplate), human);
    EXPECT_EQ(Texture(manager->team2flaghalf), computer);
    EXPECT_EQ(Texture(manager->team2flagcomplete), computer);
    EXPECT_EQ(Text(manager->half), c.firstHalf ? "1ST HALF" : "2ND HALF");
    TearDown();
  }
}

struct TeamsCase {
  int team1, team2;
  bool quick, firstHalf;
};

// The kits take both sides from one index pair (a match opened without the
// menu leaves both on team 0); the flags must show the teams the kits show.
TEST_F(HudScoreboardTest, FlagsShowTheTeamsTheKitsShow) {
  content::SetTeamsForTesting(content::testing::RepoTeams());
  const TeamsCase cases[] = {
      {0, 0, false, true},  {0, 0, true, true},   {0, 0, false, false}, {31, 31, false, true},
      {51, 51, true, true}, {3, 7, true, true},   {7, 3, false, false},
  };
  for (const TeamsCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.team1) + " v " + std::to_string(c.team2) + (c.quick ? ", quick" : ", cup") +
                 (c.firstHalf ? ", first half" : ", second half"));
    SetUp();
    BuildHud();
    Guimanager::team1 = c.team1;
    Guimanager::team2 = c.team2;
    gm->isQuickMatch = c.quick;
    gm->IsFirstHalf = c.firstHalf;
    Frames();
    const content::MatchSides kits = content::ResolveSides(c.team1, c.team2, !c.quick);
    const std::string set = c.quick ? "quick/" : "cup/";
    const std::string human = set + std::to_string(kits.home), computer = set + std::to_string(kits.away);
    EXPECT_NE(human, computer);
    EXPECT_EQ(Texture(manager->team1flag), c.firstHalf ? human : computer);
    EXPECT_EQ(Texture(manager->team2flag), c.firstHalf ? computer : human);
    EXPECT_EQ(Texture(manager->team1flaghalf), human);
    EXPECT_EQ(Texture(manager->team2flaghalf), computer);
    EXPECT_EQ(Texture(manager->team1flagcomplate), human);
    EXPECT_EQ(Texture(manager->team2flagcomplete), computer);
    TearDown();
  }
  content::SetTeamsForTesting(std::nullopt);
}

TEST_F(HudScoreboardTest, AGoalShowsOnTheNextFrame) {
  BuildHud();
  Frames();
  gm->playerTeamGoals = 1;
  Frames();
  EXPECT_EQ(Text(manager->team1Goals), "1");
}

TEST_F(HudScoreboardTest, TheClockLabelFollowsOnlyWhilePlayRuns) {
  BuildHud();
  gm->IsGameReady = true;
  gm->GameTime = 65;
  Frames();
  EXPECT_EQ(Text(manager->time), "01:05");
  gm->IsGameReady = false;
  gm->GameTime = 70;
  Frames();
  EXPECT_EQ(Text(manager->time), "01:05");
}

// A stored index the flag arrays do not hold: a neutral flag and one error
// line, however many frames show it.
TEST_F(HudScoreboardTest, ATeamIndexWithoutAFlagShowsTheNeutralFlag) {
  BuildHud(52, 32);
  manager->neutralFlag.id = "neutral";
  gm->isQuickMatch = false;
  Guimanager::team1 = 40;  // a quick-match index in a cup match
  Guimanager::team2 = -1;
  Frames(5);
  EXPECT_EQ(Texture(manager->team1flag), "neutral");
  EXPECT_EQ(Texture(manager->team2flag), "neutral");
  EXPECT_EQ(Texture(manager->team1flaghalf), "neutral");
  EXPECT_EQ(Logged("Manager: no flag for team index"), 1);
}

TEST_F(HudScoreboardTest, TheFirstFrameReportsTheLevelStart) {
  SavedKeys::Levelno.Set(4);
  BuildHud();
  Manager::ismatchscene = true;
  Frames();
  EXPECT_EQ(Logged("Analytics: level_start {\"V9_\":4}"), 1);
  EXPECT_FALSE(Manager::ismatchscene);
}

// The clock stands at 45:00 while play still runs; whatever keeps it there,
// the panel opens and the report (sound off, analytics, full-screen ad) is
// made once.
TEST_F(HudScoreboardTest, HalfTimePanelOpensAtFortyFiveMinutesAndReportsOnce) {
  BuildHud();
  AdsManager* ads = platform::CreateObject("Ads")->AddComponent<AdsManager>();
  AdsManager::Instance = ads;
  gm->IsGameReady = true;
  gm->playerTeamGoals = 3;
  gm->opponentTeamGoals = 1;
  gm->GameTime = InitGame::kHalfLength - 1;
  Frames();
  EXPECT_FALSE(halfPanel->activeSelf());
  gm->GameTime = InitGame::kHalfLength;
  Frames(600);
  EXPECT_TRUE(halfPanel->activeSelf());
  EXPECT_FALSE(fullPanel->activeSelf());
  EXPECT_EQ(Text(manager->time), "45:00");
  EXPECT_EQ(Text(manager->team1Goalshalf), "3");
  EXPECT_EQ(Text(manager->Team2Goalshalf), "1");
  EXPECT_EQ(Logged("Analytics: level_half"), 1);
  EXPECT_EQ(Logged("Analytics: level_complete"), 0);
  EXPECT_FALSE(manager->once);
  EXPECT_EQ(Volume(), 0);
  AdsManager::Instance.reset();
}

TEST_F(HudScoreboardTest, FullTimePanelOpensInTheSecondHalf) {
  BuildHud();
  gm->IsFirstHalf = false;
  gm->IsGameReady = true;
  gm->playerTeamGoals = 0;
  gm->opponentTeamGoals = 2;
  gm->GameTime = InitGame::kHalfLength;
  Frames(3);
  // Play stops on the clock's next tick; the panel stays.
  gm->IsGameReady = false;
  gm->GameTime = InitGame::kHalfLength + 1;
  Frames(3);
  EXPECT_TRUE(fullPanel->activeSelf());
  EXPECT_FALSE(halfPanel->activeSelf());
  EXPECT_EQ(Text(manager->team1Goalscompleted), "0");
  EXPECT_EQ(Text(manager->Team2Goalscompleted), "2");
  EXPECT_EQ(Logged("Analytics: level_complete"), 1);
  EXPECT_EQ(Logged("Analytics: level_half"), 0);
}

// The cup's end loads the celebration from the clock, behind the full-time
// panel's mute: the next scene is not left silent.
TEST_F(HudScoreboardTest, LeavingTheSceneBehindTheMuteGivesTheSoundBack) {
  BuildHud();
  gm->IsFirstHalf = false;
  gm->IsGameReady = true;
  gm->GameTime = InitGame::kHalfLength;
  Frames();
  ASSERT_EQ(Volume(), 0);
  platform::SceneManager::LoadScene("FinalCeleberation");
  Frames();
  EXPECT_EQ(SceneName(), "FinalCeleberation");
  EXPECT_EQ(Volume(), 1);
  EXPECT_FALSE(PauseController::isMuted);
}

// With no ad service yet, the HUD runs the same; and panels left unset in
// the scene are skipped.
TEST_F(HudScoreboardTest, MissingAdServiceAndPanelsAreSkipped) {
  BuildHud();
  manager->halfcomplete.reset();
  manager->team1Goalshalf.reset();
  AdsManager::Instance.reset();
  gm->IsGameReady = true;
  gm->GameTime = InitGame::kHalfLength;
  Frames(2);
  EXPECT_EQ(Logged("Analytics: level_half"), 1);
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
