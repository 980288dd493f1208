// The computer side in the real match scene, through the real program: a
// loose ball in midfield is won by a computer player and carried toward the
// human goal.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

constexpr const char* kOverlay = "MatchScene.opponents.json";

class OpponentsInTheMatch : public ::testing::Test {
 protected:
  // The match scene as the game loads it. Until the layout lists this
  // subsystem's overlay (and some overlay gives the ball its BallScript), a
  // copy beside the overlays that adds what is missing; once the scene has
  // both, the scene itself. The copy goes in the run's folder `dir`.
  static std::string MatchScene(const fs::path& dir) {
    const fs::path scenes = fs::path(PITCHSIDE_BINARY_DIR) / "assets" / "scenes";
    json scene = json::parse(ReadFile(scenes / "MatchScene.json"), nullptr, false);
    if (scene.is_discarded()) return "MatchScene";  // the run reports it
    json& overlays = scene["overlays"];
    if (overlays.is_null()) overlays = json::array();
    bool listed = false, ballScript = scene.dump().find("\"BallScript\"") != std::string::npos;
    for (const auto& name : overlays) {
      listed = listed || name == kOverlay;
      ballScript = ballScript || ReadFile(scenes / name.get<std::string>()).find("\"BallScript\"") != std::string::npos;
    }
    if (listed && ballScript) return "MatchScene";

    const fs::path copy = dir / "scenes";
    fs::create_directories(copy);
    for (const auto& name : overlays) fs::copy_file(scenes / name.get<std::string>(), copy / name.get<std::string>());
    if (!listed) {
      overlays.push_back(kOverlay);
      fs::copy_file(scenes / kOverlay, copy / kOverlay);
    }
    if (!ballScript) {
      overlays.push_back("MatchScene.test-ball.json");
      std::ofstream(copy / "MatchScene.test-ball.json")
          << R"({"attach": [{"object": "Ball", "components": [{"type": "BallScript"}]}]})";
    }
    std::ofstream(copy / "MatchScene.json") << scene.dump();
    return (copy / "MatchScene.json").string();
  }

  static json Run(const json& input, float seconds) {
    Program run(TempDir("opponents"), {"--headless", "--seed", "7", "--seconds", std::to_string(seconds)}, input);
    run.Args({"--scene", MatchScene(run.dir())});
    return run.GoChecked().dump;
  }
};

TEST_F(OpponentsInTheMatch, ComputerWinsALooseBallAndCarriesItTowardTheHumanGoal) {
  // Play on, and a loose ball a few units from the computer's left midfielder.
  const json input = json::array({
      {{"t", 0.05}, {"set", "GameManager.IsGameReady=true"}},
      {{"t", 0.1}, {"place", "Ball"}, {"at", {13, 0.16, 9}}},
  });
  const json dump = Run(input, 6);
  ASSERT_TRUE(dump.contains("ball"));

  const json& ball = dump["ball"];
  EXPECT_EQ(ball["owner"], "Opponent");
  EXPECT_EQ(ball["lastOwnerTag"], "AIMidfiielder");
  EXPECT_LT(ball["position"][0].get<double>(), 5);  // well on its way toward x = -55

  // Every computer field player carries its line's component, aimed at the human goal.
  std::map<std::string, int> lines;
  for (const json& o : dump["objects"]) {
    if (o["name"] != "Opponent") continue;
    for (const json& c : o["components"]) {
      const std::string type = c["type"];
      if (type != "AI_DefenderScript" && type != "AI_MidfielderScript" && type != "AI_Striker") continue;
      ++lines[type];
      EXPECT_EQ(c["fields"]["goal"], "PlayerGoalTarget");
    }
  }
  EXPECT_EQ(lines["AI_DefenderScript"], 3);
  EXPECT_EQ(lines["AI_MidfielderScript"], 4);
  EXPECT_EQ(lines["AI_Striker"], 3);

  // Their clips all exist: a missing one would be an error line naming the player.
  for (const json& line : dump["log"]) {
    if (line["level"] != "error") continue;
    EXPECT_EQ(line["text"].get<std::string>().find("\"Opponent\""), std::string::npos) << line["text"];
  }
}

}  // namespace
