// The HUD as the match scene carries it: the layout with the HUD's overlay
// alone (the other subsystems' overlays are theirs to test), loaded from a
// copy of the two files.
#include <unistd.h>
#include <set>

#include "content/MatchArt.h"
#include "content/TeamsFixture.h"
#include "match/HalfInfoController.h"
#include "match/LabelText.h"
#include "match/MatchStats.h"
#include "match/ShotStats.h"
#include "match/TimeFieldController.h"
#include "menus/SavedKeys.h"
#include "platform/ui/Button.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/ui/Canvas.h"
#include "test_hud_fixture.h"

namespace {
namespace fs = std::filesystem;

class HudSceneTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    content::SetTeamsForTesting(content::testing::RepoTeams());
    content::RegisterContentArt(content::CurrentSides());
    // ctest runs each test in its own process at the same time: one folder each.
    dir_ = fs::temp_directory_path() / ("pitchside_hud_scene_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    const fs::path scenes = fs::path(PITCHSIDE_SOURCE_DIR) / "assets" / "scenes";
    for (const std::string& file : Files()) fs::copy_file(scenes / file, dir_ / file, fs::copy_options::overwrite_existing);
    // Clips and prefabs from the repo; the scene itself from the copy.
    platform::Runtime::Get().assetRoot = (fs::path(PITCHSIDE_SOURCE_DIR) / "assets").string();
    std::string error;
    ASSERT_TRUE(platform::Runtime::Get().LoadSceneNow((dir_ / "MatchScene.json").string(), &error)) << error;
    hud = platform::Find("HUD")->GetComponent<Manager>();
    ASSERT_NE(hud, nullptr);
  }
  void TearDown() override {
    HudFixture::TearDown();
    content::SetTeamsForTesting(std::nullopt);
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  virtual std::vector<std::string> Files() const { return {"MatchScene.json", "MatchScene.hud.json"}; }
  // A tap in the middle of a canvas element, a frame down and a frame up.
  void Tap(const std::string& name) {
    platform::GameObject* go = platform::Find(name);
    ASSERT_NE(go, nullptr) << name;
    platform::Rect r = go->GetComponent<platform::ui::RectTransform>()->screenRect();
    const float x = r.x + r.width / 2, y = kScreenH - (r.y + r.height / 2);
    platform::InputFeed::TouchDown(0, x, y);
    Frames();
    platform::InputFeed::TouchUp(0, x, y);
    Frames();
  }

  Manager* hud = nullptr;

 private:
  fs::path dir_;
};

TEST_F(HudSceneTest, TheHudIsWiredToTheLayout) {
  EXPECT_EQ(hud->flags.size(), 52u);
  EXPECT_EQ(hud->flagsTournment.size(), 32u);
  EXPECT_EQ(hud->flags[51].id, "flag/quick/51");
  EXPECT_EQ(hud->flagsTournment[31].id, "flag/cup/31");
  for (const auto* ref : {&hud->pausepanel, &hud->halfcomplete, &hud->completepanel, &hud->team1Goals, &hud->Team2Goals,
                          &hud->time, &hud->half, &hud->team1flag, &hud->team2flag, &hud->team1Goalshalf,
                          &hud->Team2Goalshalf, &hud->team1Goalscompleted, &hud->Team2Goalscompleted,
                          &hud->team1flaghalf, &hud->team2flaghalf, &hud->team1flagcomplate, &hud->team2flagcomplete,
                          &hud->camera})
    EXPECT_TRUE(*ref);
  EXPECT_NE(hud->camera->GetComponent<RadarSystem>(), nullptr);
  EXPECT_NE(platform::Find("Main Camera")->GetComponent<OtherDialoguesActive>(), nullptr);
  EXPECT_NE(platform::FindObjectOfType<PauseController>(), nullptr);
  EXPECT_NE(platform::FindObjectOfType<platform::VirtualJoystick>(), nullptr);
}

// Every button of the HUD calls `buttons` with one of its words.
TEST_F(HudSceneTest, EveryButtonCallsAWordOfTheHud) {
  const std::set<std::string> words = {"pause", "resume", "replay", "2ndhalf", "menu", "next"};
  int buttons = 0;
  for (platform::GameObject* go : platform::Runtime::Get().scene().objects())
    if (auto* b = go->GetComponent<platform::ui::Button>()) {
      SCOPED_TRACE(go->name);
      ++buttons;
      ASSERT_EQ(b->onClick.size(), 1u);
      EXPECT_EQ(b->onClick[0].target.get(), hud->gameObject());
      EXPECT_EQ(b->onClick[0].method, "buttons");
      EXPECT_TRUE(words.count(b->onClick[0].argument));
    }
  EXPECT_EQ(buttons, 8);  // pause; resume, replay, menu; 2nd half, menu; replay, menu
}

// The pause button on the screen pauses the match, and the panel's resume
// sets it running again.
TEST_F(HudSceneTest, TappingPauseAndResume) {
  Frames();
  Tap("PauseButton");
  EXPECT_TRUE(Manager::pause);
  EXPECT_TRUE(hud->pausepanel->activeSelf());
  Frames(5);
  EXPECT_EQ(TimeScale(), 0);
  Tap("ResumeButton");
  EXPECT_FALSE(Manager::pause);
  EXPECT_FALSE(hud->pausepanel->activeSelf());
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(Errors(), 0);
}

TEST_F(HudSceneTest, TheBackKeyOverlayComesInFront) {
  Frames();
  platform::InputFeed::KeyDown("escape");
  Frames(2);  // the group follows on the frame after the toggle
  auto* pauser = platform::FindObjectOfType<PauseController>();
  EXPECT_EQ(pauser->transform()->position(), PauseController::kShown);
  // The scoreboard's labels go with their group.
  EXPECT_FLOAT_EQ(hud->time->transform()->position().y, 2);
  EXPECT_FLOAT_EQ(hud->half->transform()->position().y, 2);
}

// Opened without the menu, both team indices are 0; the kits dress the
// computer side in another team, and the flags must show that same pair.
TEST_F(HudSceneTest, ADirectLoadShowsTheFlagsOfTheKitsTeams) {
  Frames();
  const content::MatchSides kits = platform::FindObjectOfType<content::MatchArt>()->sides;
  ASSERT_NE(kits.home, kits.away);
  const std::string human = content::FlagTextureId(kits.cup, kits.home);
  const std::string computer = content::FlagTextureId(kits.cup, kits.away);
  EXPECT_EQ(Texture(hud->team1flag), human);
  EXPECT_EQ(Texture(hud->team2flag), computer);
  EXPECT_EQ(Texture(hud->team1flaghalf), human);
  EXPECT_EQ(Texture(hud->team2flaghalf), computer);
  EXPECT_EQ(Texture(hud->team1flagcomplate), human);
  EXPECT_EQ(Texture(hud->team2flagcomplete), computer);
}

// The half-time and full-time panels with their statistics tables.
class HudStatsSceneTest : public HudSceneTest {
 protected:
  std::vector<std::string> Files() const override {
    return {"MatchScene.json", "MatchScene.hud.json", "MatchScene.stats.json"};
  }
  static std::string Shown(const std::string& label) { return LabelText(platform::Find(label)); }
};

TEST_F(HudStatsSceneTest, ThePanelsShowTheTallyUnderTheTeamsNamesAndKeepUpWithIt) {
  gm->playerTeamName = "Brazil";
  gm->opponentTeamName = "Czech Republic";
  shot_stats::Current().shots[0] = 5;
  shot_stats::Current().saves[1] = 2;
  shot_stats::Current().goalKicks[1] = 3;
  match_stats::Current().possession[0] = 30;
  match_stats::Current().possession[1] = 10;
  match_stats::Current().passesCompleted[1] = 4;
  hud->halfcomplete->SetActive(true);
  hud->completepanel->SetActive(true);
  Frames();
  for (const std::string panel : {"HalfTime", "FullTime"}) {
    SCOPED_TRACE(panel);
    EXPECT_EQ(Shown(panel + "HomeName"), "BRAZIL");
    EXPECT_EQ(Shown(panel + "AwayName"), "CZECH REPUBLIC");
    const std::pair<const char*, std::pair<const char*, const char*>> rows[] = {
        {"POSSESSION", {"75%", "25%"}}, {"SHOTS", {"5", "0"}},          {"ON TARGET", {"0", "0"}},
        {"SAVES", {"0", "2"}},          {"PASSES COMPLETED", {"0", "4"}}, {"THROW-INS", {"0", "0"}},
        {"GOAL KICKS", {"0", "3"}},
    };
    for (int i = 0; i < 7; ++i) {
      const std::string n = std::to_string(i);
      EXPECT_EQ(Shown(panel + "StatsLabel" + n), rows[i].first);
      EXPECT_EQ(Shown(panel + "StatsHome" + n), rows[i].second.first) << rows[i].first;
      EXPECT_EQ(Shown(panel + "StatsAway" + n), rows[i].second.second) << rows[i].first;
    }
  }
  // A shot more while the panel is open.
  shot_stats::Current().shots[0] = 6;
  Frames();
  EXPECT_EQ(Shown("FullTimeStatsHome1"), "6");
  EXPECT_EQ(Errors(), 0);
}

// The running match: the layout with every overlay. The HUD and the match
// clock each write their own labels, and neither text replaces the other's.
class HudWithClockSceneTest : public HudSceneTest {
 protected:
  std::vector<std::string> Files() const override {
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(PITCHSIDE_SOURCE_DIR) / "assets" / "scenes")) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("MatchScene.", 0) == 0) files.push_back(name);
    }
    return files;
  }
  template <class T>
  static platform::GameObject* LabelOf() {
    T* label = platform::FindObjectOfType<T>();
    return label ? label->gameObject() : nullptr;
  }
};

TEST_F(HudWithClockSceneTest, ClockAndHudLabelsKeepTheirOwnTexts) {
  platform::GameObject* clock = LabelOf<TimeFieldController>();
  platform::GameObject* halfInfo = LabelOf<HalfInfoController>();
  ASSERT_NE(clock, nullptr);
  ASSERT_NE(halfInfo, nullptr);
  EXPECT_NE(clock, hud->time.get());
  EXPECT_NE(halfInfo, hud->half.get());
  gm->IsGameReady = true;
  gm->GameTime = 65;
  Frames(3);  // less than a clock tick
  EXPECT_EQ(LabelText(hud->half.get()), "1ST HALF");
  EXPECT_EQ(LabelText(halfInfo), "1st");
  EXPECT_EQ(LabelText(hud->time.get()), "01:05");
  EXPECT_EQ(LabelText(clock), "01:05");
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
