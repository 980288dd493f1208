// Formation slots: claimed in start-up order, one per player, and handed out
// afresh at every load of the scene (second half, replay, next match).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "OpponentFixture.h"

namespace {
namespace fs = std::filesystem;
using Offsets = std::pair<int, int>;  // zOffset, xOffset

// Builds the scene entry for one computer player. The goal is given by object name, so SetUp also
// puts an object called HumanGoal into the same scene.
nlohmann::json Player(const char* tag, const char* type, float x) {
  return {{"name", "Opponent"},
          {"tag", tag},
          {"position", {x, 0, 0}},
          {"components", {{{"type", type}, {"fields", {{"goal", "HumanGoal"}}}}}}};
}

class SlotsAcrossLoads : public OpponentFixture {
 protected:
  void SetUp() override {
    OpponentFixture::SetUp();
    nlohmann::json objects = nlohmann::json::array();
    objects.push_back({{"name", "Ball"},
                       {"tag", "TheSoccerBall"},
                       {"components", {{{"type", "Rigidbody"}, {"fields", {{"useGravity", false}}}}, {{"type", "BallScript"}}}}});
    objects.push_back({{"name", "HumanGoal"}, {"position", {-55, 0, 0}}});
    // Each line gets one player more than it has slots: four defenders for three slots, five
    // midfielders and five strikers for four each. The surplus player finds nothing left to claim,
    // and its offsets read 0, 0.
    for (int i = 0; i < 4; ++i) objects.push_back(Player("AIDefender", "AI_DefenderScript", 40.0f + i));
    for (int i = 0; i < 5; ++i) objects.push_back(Player("AIMidfiielder", "AI_MidfielderScript", 0.0f + i));
    for (int i = 0; i < 5; ++i) objects.push_back(Player("AIStriker", "AI_Striker", -20.0f + i));
    dir = fs::temp_directory_path() / ("pitchside_slots_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    scene = dir / "SlotPitch.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it.
    std::ofstream(scene) << nlohmann::json{{"objects", objects}}.dump(2);
  }
  void TearDown() override {
    OpponentFixture::TearDown();
    fs::remove_all(dir);
  }
  void Load() {
    std::string error;
    // A failed ASSERT returns from Load only: the start-up frame is skipped, but the calling test
    // still goes on to its own checks.
    ASSERT_TRUE(platform::Runtime::Get().LoadSceneNow(scene.string(), &error)) << error;
    Frames();  // start-ups claim
  }
  template <class T>
  static std::vector<Offsets> OffsetsOf() {
    std::vector<Offsets> out;
    for (T* p : platform::FindObjectsOfType<T>()) out.emplace_back(p->zOffset, p->xOffset);
    return out;
  }

  fs::path dir, scene;
};

const std::vector<Offsets> kDefenders{{5, 5}, {-5, 5}, {-5, -5}, {0, 0}};
const std::vector<Offsets> kFourSlotLines{{15, 5}, {-15, 5}, {-15, -5}, {15, -5}, {0, 0}};

TEST_F(SlotsAcrossLoads, ClaimedInOrderAndFreeAgainAfterAReload) {
  // The availability flags belong to the classes, so they outlive the players of one scene. If a
  // reload left them false, the second pass would read 0, 0 for a whole line instead of the same
  // list again.
  for (int load = 0; load < 3; ++load) {
    SCOPED_TRACE(load);
    Load();
    EXPECT_EQ(OffsetsOf<AI_DefenderScript>(), kDefenders);
    EXPECT_EQ(OffsetsOf<AI_MidfielderScript>(), kFourSlotLines);
    EXPECT_EQ(OffsetsOf<AI_Striker>(), kFourSlotLines);
    EXPECT_FALSE(AI_DefenderScript::Position3Available);
    EXPECT_FALSE(AI_MidfielderScript::Position4Available);
    EXPECT_FALSE(AI_Striker::Position4Available);
  }
}

TEST_F(OpponentFixture, APlayerRemovedFromPlayGivesItsSlotBack) {
  OpponentFieldPlayer* first = Add(Line::Defender, {40, 0, 0});
  OpponentFieldPlayer* second = Add(Line::Defender, {41, 0, 0});
  Frames();
  EXPECT_EQ(first->claimedSlot(), 0);
  EXPECT_EQ(second->claimedSlot(), 1);
  platform::Destroy(first->gameObject());
  Frames();
  EXPECT_TRUE(AI_DefenderScript::Position1Available);
  EXPECT_FALSE(AI_DefenderScript::Position2Available);
  // Indexes 0 and 2 are both free now. The newcomer gets 0, the lower one, and with it zOffset 5,
  // as in the first entry of kDefenders.
  OpponentFieldPlayer* late = Add(Line::Defender, {42, 0, 0});
  Frames();
  EXPECT_EQ(late->claimedSlot(), 0);
  EXPECT_EQ(late->zOffset, 5);
}

}  // namespace
