// The stamina match scene as shipped: the match's overlays with the stamina
// player on the human side, and a HUD that keeps its replays in this scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "GameRuntime.h"
#include "content/ArtCatalog.h"
#include "content/MatchArt.h"
#include "content/TeamData.h"
#include "content/TeamsFixture.h"
#include "match/Manager.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "players/Player.h"
#include "players/Playernew.h"
#include "throwins/PlayerFoulHandler.h"

namespace {
namespace fs = std::filesystem;
// Checks the stamina scene in two ways: its JSON is read directly to compare the overlay list with
// the match's files on disk, and the scene is loaded into the runtime to see who drives the human
// side and where the HUD's buttons lead. The file check needs no runtime, so it stands outside the
// fixture. The loaded tests start from a fresh scene each time, and TearDown puts back the shared
// asset root and teams.
const fs::path kScenes = fs::path(PITCHSIDE_SOURCE_DIR) / "assets" / "scenes";
const char* const kScene = "StaminaMatchScene";

class StaminaSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gametest::FreshRuntime(1.0f / 60, 1280, 720, false);
    content::SetTeamsForTesting(content::testing::RepoTeams());
    content::RegisterContentArt(content::CurrentSides());
    platform::Runtime& rt = platform::Runtime::Get();
    savedRoot_ = rt.assetRoot;
    rt.assetRoot = (fs::path(PITCHSIDE_SOURCE_DIR) / "assets").string();
    // A fatal failure from here on skips the test body, but TearDown still runs, so the root is
    // saved above first.
    ASSERT_TRUE(rt.loadBuildList());
    std::string error;
    ASSERT_TRUE(rt.LoadSceneNow(kScene, &error)) << error;
  }
  void TearDown() override {
    platform::Runtime& rt = platform::Runtime::Get();
    rt.Reset();
    rt.assetRoot = savedRoot_;
    content::SetTeamsForTesting(std::nullopt);
  }
  std::string savedRoot_;
};

// A new overlay of the match (another subsystem's) must reach the variant
// too; only the human side's players are the variant's own.
TEST(StaminaSceneFile, CarriesEveryMatchOverlayButThePlayers) {
  std::ifstream in(kScenes / (std::string(kScene) + ".json"));
  const nlohmann::json doc = nlohmann::json::parse(in);
  std::set<std::string> listed;
  for (const auto& name : doc["overlays"]) listed.insert(name.get<std::string>());
  EXPECT_TRUE(listed.count("MatchScene.json"));
  for (const auto& entry : fs::directory_iterator(kScenes)) {
    const std::string name = entry.path().filename().string();
    // Only names that begin with the prefix count, so StaminaMatchScene.json is passed over
    // although it contains the same text. The base file was checked above.
    if (name.rfind("MatchScene.", 0) != 0 || name == "MatchScene.json") continue;
    SCOPED_TRACE(name);
    // A set counts 0 or 1: the players' overlay must be absent and every other one present, so a
    // new overlay file fails here until the scene lists it.
    EXPECT_EQ(listed.count(name), name == "MatchScene.players.json" ? 0u : 1u);
  }
}

TEST_F(StaminaSceneTest, TheHumanSideIsDrivenByTheStaminaPlayer) {
  EXPECT_EQ(platform::SceneManager::ActiveSceneName(), kScene);
  std::vector<Playernew*> drivers = platform::FindObjectsOfType<Playernew>();
  // Fatal, because drivers[0] is used below.
  ASSERT_EQ(drivers.size(), 10u);
  for (Playernew* p : drivers) {
    SCOPED_TRACE(p->gameObject()->name);
    EXPECT_TRUE(p->enabled());
    EXPECT_EQ(p->gameObject()->tag, "Player");
    // The field player stays on the object but switched off: the throw-in handler stands in for
    // it, and without one beside the stamina player nothing is handed over.
    const Player* field = p->GetComponent<Player>();
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->enabled());
    EXPECT_NE(p->GetComponent<PlayerFoulHandler>(), nullptr);
    EXPECT_TRUE(p->sprintbar);
    EXPECT_TRUE(p->acb);
  }
  platform::Runtime::Get().Frame(1.0f / 60);
  EXPECT_FALSE(drivers[0]->acb->activeSelf());
  for (const platform::LogEntry& e : platform::Debug::Entries()) EXPECT_FALSE(e.error) << e.text;
}

TEST_F(StaminaSceneTest, ReplayAndTheSecondHalfStayInThisScene) {
  for (const char* word : {"replay", "2ndhalf"}) {
    SCOPED_TRACE(word);
    // Looked up again on each pass, since a scene load replaces the objects and a pointer from the
    // last pass would be stale.
    Manager* hud = platform::FindObjectOfType<Manager>();
    ASSERT_NE(hud, nullptr);
    hud->buttons(word);
    platform::Runtime::Get().Frame(1.0f / 60);
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), kScene);
    // Ten again, not twenty: the old players must be gone once the scene is back.
    EXPECT_EQ(platform::FindObjectsOfType<Playernew>().size(), 10u);
  }
}

}  // namespace
