// Layers and the collision matrix, and the settings file that sets them.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "PhysicsFixture.h"
#include "platform/core/Assets.h"

namespace platform::testing {
namespace {

using LayerTest = PhysicsTest;

// Checks that ignored layer pairs neither collide nor trigger, that a matrix change reaches
// contacts already made, and that a settings file is either applied or refused. Layer names and
// the matrix are set through static calls on Layers and Physics, not on the world, so they are
// shared state that a test must not leave changed. The settings tests put the layer names back
// themselves before the base teardown runs.
TEST_F(LayerTest, IgnoredLayersNeitherCollideNorTrigger) {
  const int players = Layers::Index("Players"), triggers = Layers::Index("Triggers"), ball = Layers::Index("Ball");
  ASSERT_GE(players, 0);
  Physics::IgnoreLayerCollision(players, triggers);
  // Layer 0 is Default, where the ground stays because nothing here sets its layer.
  Physics::IgnoreLayerCollision(players, 0);

  BoxCollider* goal = Box("GoalTrigger", {0, 0, 0}, {2, 2, 2}, true);
  goal->gameObject()->layer = triggers;
  Record(goal->gameObject());
  Ground();
  // Player and ball both start inside the trigger, which reaches 1 unit each way, but clear of
  // each other: 0.5 apart against radii adding up to 0.41.
  Rigidbody* player = Ball("Player", {0, 0.5f, 0}, 0.3f);
  player->gameObject()->layer = players;
  Rigidbody* theBall = Ball("Ball", {0.5f, 0.5f, 0}, 0.11f);
  theBall->gameObject()->layer = ball;
  Steps(60);
  EXPECT_LT(player->position().y, -1) << "the player falls through the Default ground";
  EXPECT_NEAR(theBall->position().y, 0.11f, 0.01f);
  // Only the trigger has a recorder, so a line naming the player would mean that the ignored pair
  // was still reported.
  for (auto& line : log) EXPECT_EQ(line.find("Player"), std::string::npos) << line;
  EXPECT_NE(std::find(log.begin(), log.end(), "GoalTrigger enter Ball"), log.end());
}

TEST_F(LayerTest, ChangingTheMatrixAppliesToPairsAlreadyTouching) {
  Ground();
  Rigidbody* ball = Ball("Ball", {0, 0.11f, 0});
  Steps(20);
  EXPECT_NEAR(ball->position().y, 0.11f, 0.01f);
  // Ball and ground are both on layer 0, so ignoring that layer against itself must end a contact
  // that already exists, not just stop new ones.
  Physics::IgnoreLayerCollision(0, 0);
  Steps(20);
  EXPECT_LT(ball->position().y, 0);
}

// Writes settings files to the temp directory, then removes them and restores the layer names
// after each test.
class SettingsFile : public LayerTest {
 protected:
  std::string Write(const std::string& text) {
    // The process id keeps test processes running at once apart. Within one process the path is
    // the same each time, so a later Write replaces the earlier text.
    auto path = std::filesystem::temp_directory_path() / ("physics-" + std::to_string(getpid()) + ".json");
    // The temporary stream closes at the end of this statement, so the text is on file before
    // anyone loads it.
    std::ofstream(path) << text;
    files.push_back(path);
    return path.string();
  }
  void TearDown() override {
    // The same path may be listed several times; removing a file that is already gone just returns
    // false.
    for (auto& f : files) std::filesystem::remove(f);
    Layers::SetNames(defaults);
    LayerTest::TearDown();
  }
  std::vector<std::filesystem::path> files;
  // Position is the layer index, so the order matters: "Players" must stay at 6, which the bad
  // file test checks.
  std::vector<std::string> defaults = {"Default", "TransparentFX", "Ignore Raycast", "Ball",   "Water",
                                       "UI",      "Players",       "Triggers",       "Keepers"};
};

TEST_F(SettingsFile, ProjectFileSetsLayersPairsAndGravity) {
  std::string error;
  ASSERT_TRUE(Physics::LoadSettings(PITCHSIDE_SOURCE_DIR "/assets/physics.json", &error)) << error;
  int players = Layers::Index("Players"), triggers = Layers::Index("Triggers"), ball = Layers::Index("Ball");
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(players, triggers));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(ball, triggers));

  // "Goals" is not among the default names, so the ignore pair resolves only if this file's own
  // layers are applied first.
  std::string file = Write(R"({"layers": ["Default", "Ball", "Goals"], "ignore": [["Default", "Goals"]],
                               "gravity": [0, -5, 0]})");
  ASSERT_TRUE(Physics::LoadSettings(file, &error)) << error;
  EXPECT_EQ(Layers::Index("Goals"), 2);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 2));
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 1));
  EXPECT_EQ(Physics::Gravity(), Vector3(0, -5, 0));
  Rigidbody* rb = Ball("Ball", {0, 10, 0});
  Steps(50);
  // 50 steps of 0.02 s make one second, so a gravity of -5 gives a velocity of -5.
  EXPECT_NEAR(rb->velocity().y, -5, 0.01f) << "the world follows the new gravity";
  Physics::ResetSettings();
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 2));
}

TEST_F(SettingsFile, BadFilesAreRefusedNamingTheFieldAndChangeNothing) {
  struct Case {
    const char* text;
    const char* field;
  };
  // A misspelt key is refused rather than skipped, and a valid array gets the same message as text
  // cut short.
  const Case cases[] = {
      {R"({"layers": ["A", "A"]})", "\"layers\""},
      {R"({"layers": [1]})", "\"layers\""},
      {R"({"ignore": [["Default", "Nowhere"]]})", "\"ignore\""},
      {R"({"ignore": [["Default"]]})", "\"ignore\""},
      {R"({"gravity": [0, -9.81]})", "\"gravity\""},
      {R"({"gravty": [0, -9.81, 0]})", "\"gravty\""},
      {R"([1, 2])", "not a JSON object"},
      {R"({"layers": )", "not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string file = Write(c.text), error;
    EXPECT_FALSE(Physics::LoadSettings(file, &error));
    EXPECT_NE(error.find(file), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << error;
    // Checked after each case, since a file refused halfway must not leave its names or pairs
    // behind.
    EXPECT_EQ(Layers::Index("Players"), 6);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(0, 0));
  }
  std::string error;
  EXPECT_FALSE(Physics::LoadSettings("/nonexistent/physics.json", &error));
  EXPECT_NE(error.find("/nonexistent/physics.json"), std::string::npos);
}

}  // namespace
}  // namespace platform::testing
