/*
 * Loads the match scene from the text MatchSceneText() returns into a reset runtime before each
 * test, then checks its objects by tag, name and place. The runtime, asset root, teams and art are
 * put in place ahead of the load, and the team override is taken out again afterwards. The helpers
 * walk the transform trees held in loaded_. Two tests go further: one compares the file on disk
 * with the generated text, the other loads the scene by name and runs frames.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "TeamsFixture.h"
#include "content/ContentFiles.h"
#include "content/MatchArt.h"
#include "content/MatchSceneLayout.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneLoader.h"

namespace content {
namespace {
using platform::GameObject;

class MatchSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Debug::SetEcho(false);
    platform::Debug::Clear();
    platform::Runtime::Get().Reset();
    platform::Runtime::Get().assetRoot = std::string(PITCHSIDE_SOURCE_DIR) + "/assets";
    SetTeamsForTesting(testing::RepoTeams());
    RegisterContentArt(CurrentSides());
    loaded_ = platform::LoadSceneJson(nlohmann::json::parse(MatchSceneText()), "MatchScene.json", "");
    // A fatal failure here makes gtest skip the test body, so no test walks a scene that failed to
    // load.
    ASSERT_EQ(loaded_.error, "");
  }
  void TearDown() override {
    platform::Runtime::Get().Reset();
    SetTeamsForTesting(std::nullopt);
  }

  // Lists parents before their children, depth first. Inactive objects are included, since nothing
  // here looks at activeSelf().
  std::vector<GameObject*> all() const {
    std::vector<GameObject*> out;
    std::function<void(platform::Transform*)> walk = [&](platform::Transform* t) {
      out.push_back(t->gameObject());
      for (auto* c : t->children()) walk(c);
    };
    // An object with a parent is left to the walk from its root. Starting from it as well would
    // list it twice and upset the exact counts below.
    for (auto& g : loaded_.objects)
      if (!g->transform()->parent()) walk(g->transform());
    return out;
  }
  // Keeps the order of all(), which matters where a test takes element 0 as the kick-off taker.
  std::vector<GameObject*> tagged(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (GameObject* g : all())
      if (g->tag == tag) out.push_back(g);
    return out;
  }
  // Gives the first match only. The computer's outfield players share one name, so they have to be
  // found by tag instead.
  GameObject* named(const std::string& name) const {
    for (GameObject* g : all())
      if (g->name == name) return g;
    return nullptr;
  }
  // Searches below g at any depth but does not test g itself. An earlier child's whole branch is
  // searched before the next child is looked at.
  static GameObject* child(GameObject* g, const std::string& name) {
    for (auto* c : g->transform()->children()) {
      if (c->gameObject()->name == name) return c->gameObject();
      if (GameObject* d = child(c->gameObject(), name)) return d;
    }
    return nullptr;
  }
  platform::LoadedScene loaded_;
};

TEST_F(MatchSceneTest, ElevenASideWithTheTagsTheGameLooksFor) {
  // Ten, not eleven, because the keeper must not carry this tag. The computer side adds up the
  // same way: 3 + 4 + 3 = 10.
  EXPECT_EQ(tagged("Player").size(), 10u);
  EXPECT_EQ(tagged("AIDefender").size(), 3u);
  EXPECT_EQ(tagged("AIMidfiielder").size(), 4u);
  EXPECT_EQ(tagged("AIStriker").size(), 3u);
  EXPECT_EQ(tagged("TheSoccerBall").size(), 1u);
  EXPECT_EQ(tagged("MainCamera").size(), 1u);
  EXPECT_EQ(tagged("Hand").size(), 2u);
  ASSERT_EQ(tagged("Ball").size(), 1u);
  EXPECT_EQ(tagged("Ball")[0]->transform()->parent()->gameObject()->tag, "TheSoccerBall");
  for (GameObject* p : tagged("Player")) EXPECT_NE(child(p, "LeftHand"), nullptr) << p->name;
  for (GameObject* p : tagged("AIMidfiielder")) EXPECT_NE(child(p, "LeftHand"), nullptr);
  // The computer side shares one name (team membership goes by name) and stands at height 0.
  for (const char* tag : {"AIDefender", "AIMidfiielder", "AIStriker"})
    for (GameObject* p : tagged(tag)) {
      EXPECT_EQ(p->name, kOpponentName);
      EXPECT_EQ(p->transform()->position().y, 0);
    }
  for (const char* name : {"Main Camera", "Highlight", "foulWall1", "foulWall2", "PlayerKickOffSpot", "OpponentKickOffSpot",
                           "PlayerGoalCamera", "OpponentGoalCamera", "CelebrationCamera", "CelebrationPlayerHome",
                           "CelebrationPlayerAway", "PausePanel", "HalfTimePanel", "FullTimePanel", "Radar", "CameraRig",
                           "PlayerGoalTrigger", "OpponentGoalTrigger", "TouchlineTriggerNorth", "TouchlineTriggerSouth",
                           "PlayerGoalMissTrigger", "OpponentGoalMissTrigger", "PCornerTrigger", "OCornerTrigger"})
    EXPECT_NE(named(name), nullptr) << name;
  // Both goal cameras must exist but start switched off.
  EXPECT_FALSE(named("PlayerGoalCamera")->activeSelf());
  EXPECT_FALSE(named("OpponentGoalCamera")->activeSelf());
}

TEST_F(MatchSceneTest, KeepersFaceUpThePitchWithAHandEach) {
  struct Case {
    const char* name;
    float facingX;
  };
  for (const Case& c : {Case{"PlayerGoalkeeper", 1}, Case{"OpponentGoalkeeper", -1}}) {
    GameObject* k = named(c.name);
    ASSERT_NE(k, nullptr);
    // forward() has length 1, so an x this close to 1 or -1 leaves almost nothing for the other
    // axes.
    EXPECT_NEAR(k->transform()->forward().x, c.facingX, 1e-4f) << c.name;
    GameObject* hand = child(k, "LeftHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->tag, "Hand");
    EXPECT_NE(k->tag, "Player");
  }
}

TEST_F(MatchSceneTest, KickOffsFindTheirReceivers) {
  Vector3 centre{0, 0, 0};
  EXPECT_LE(glm::distance(named("PlayerKickOffSpot")->transform()->position(), centre), 1.5f);
  EXPECT_LE(glm::distance(tagged("Player")[0]->transform()->position(), centre), 1.5f);
  // The human taker: a team-mate no more than 1 unit behind its facing.
  GameObject* taker = tagged("Player")[0];
  bool receiver = false;
  // The dot product is the signed distance along the taker's facing, and sideways distance does
  // not count. A team-mate level with the taker gives 0 and will do, while one 5 units behind
  // gives -5 and will not.
  for (GameObject* p : tagged("Player"))
    if (p != taker)
      receiver |= glm::dot(p->transform()->position() - taker->transform()->position(), taker->transform()->forward()) > -1;
  EXPECT_TRUE(receiver);
  // The computer striker kicks off from its spot facing the ball; another striker must
  // project above -1 on that facing for the restart pass to be played.
  Vector3 spot = named("OpponentKickOffSpot")->transform()->position();
  Vector3 facing = glm::normalize(Vector3(0, 0, 0) - spot);
  auto strikers = tagged("AIStriker");
  bool found = false;
  // Starts at 1 because the first striker stands for the kicker. With a spot at (1, 0, 0) the
  // facing is (-1, 0, 0), so a striker at (1.5, 0, 8) projects to -0.5 and counts.
  for (size_t i = 1; i < strikers.size(); ++i) found |= glm::dot(strikers[i]->transform()->position() - spot, facing) > -1;
  EXPECT_TRUE(found);
  // Everyone starts in their own half, outside the centre circle but the taker.
  for (GameObject* p : tagged("Player"))
    if (p != taker) {
      EXPECT_LT(p->transform()->position().x, 0) << p->name;
    }
  // 9.15 is the radius of the centre circle. No striker is exempt here, not even the first.
  for (GameObject* p : tagged("AIStriker")) EXPECT_GT(glm::length(p->transform()->position()), 9.15f);
}

TEST_F(MatchSceneTest, TheCheckedInSceneIsTheGeneratedOne) {
  std::ifstream in(std::string(PITCHSIDE_SOURCE_DIR) + "/assets/scenes/MatchScene.json");
  ASSERT_TRUE(in) << "assets/scenes/MatchScene.json is missing";
  std::stringstream text;
  text << in.rdbuf();
  // The whole text is compared, so a change in spacing or key order fails as surely as a moved
  // player.
  EXPECT_EQ(text.str(), MatchSceneText()) << "assets/scenes/MatchScene.json is stale: run pitchside-artgen scene";
  std::ifstream build(std::string(PITCHSIDE_SOURCE_DIR) + "/assets/scenes/build.json");
  auto list = nlohmann::json::parse(build);
  // Guards the read of entry 2 below. The next test expects the same number as the active scene's
  // index.
  ASSERT_GT(list.size(), 2u);
  EXPECT_EQ(list[2], "MatchScene");
}

TEST_F(MatchSceneTest, LoadsAsTheRunningScene) {
  std::string error;
  ASSERT_TRUE(platform::Runtime::Get().loadBuildList());
  ASSERT_TRUE(platform::Runtime::Get().LoadSceneNow("MatchScene", &error)) << error;
  EXPECT_EQ(platform::SceneManager::ActiveSceneIndex(), 2);
  for (int i = 0; i < 5; ++i) platform::Runtime::Get().Frame(1 / 60.f);
  // SetUp cleared the log, so an error found here came from loading the scene or from the five
  // frames above, about 0.08 seconds of play.
  for (const auto& e : platform::Debug::Entries()) EXPECT_FALSE(e.error) << e.text;
  EXPECT_NE(platform::FindWithTag("TheSoccerBall"), nullptr);
}

}  // namespace
}  // namespace content
