// The human side in the real match scene, through the real program: the
// user kicks off, dribbles up the pitch with the joystick and shoots, and
// the ball flies toward the computer goal.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

// Headless screens are 1280 x 720, so a design unit is 720 / 640 pixels.
// Touches are bottom-left pixels: the middle of the pass button (where the
// kick-off button also sits) and of the shoot button.
constexpr double kScale = 720.0 / 640;
constexpr double kPassX = 1280 - 150 * kScale + 55 * kScale, kPassY = 150 * kScale - 55 * kScale + 130 * kScale;
constexpr double kShootX = 1280 - 280 * kScale + 55 * kScale, kShootY = 150 * kScale - 55 * kScale;

class PlayersInTheMatch : public ::testing::Test {
 protected:
  // Runs the match scene for `seconds` with this input; the end-of-run dump,
  // and the trace lines (every 6 frames) in `trace`.
  static json Run(const json& input, float seconds, std::vector<json>* trace) {
    Program run(TempDir("players"),
                {"--headless", "--scene", "MatchScene", "--seed", "3", "--seconds", std::to_string(seconds)}, input);
    Result r = run.Trace(6).GoChecked();
    trace->insert(trace->end(), r.trace.begin(), r.trace.end());
    return r.dump;
  }
};

json Tap(double t, int id, double x, double y) {
  return json::array({{{"t", t}, {"touch", "began"}, {"id", id}, {"x", x}, {"y", y}},
                      {{"t", t + 0.05}, {"touch", "ended"}, {"id", id}, {"x", x}, {"y", y}}});
}

TEST_F(PlayersInTheMatch, AfterTheKickOffTheUserDribblesAndShootsAtTheComputerGoal) {
  json input = json::array();
  for (const json& e : Tap(0.5, 1, kPassX, kPassY)) input.push_back(e);  // kick-off
  input.push_back({{"t", 1.8}, {"joystick", {1.0, 0.0}}});               // stick right: toward +x
  for (const json& e : Tap(2.8, 2, kShootX, kShootY)) input.push_back(e);
  input.push_back({{"t", 2.9}, {"joystick", {0.0, 0.0}}});
  std::vector<json> trace;
  const json dump = Run(input, 3.6f, &trace);
  ASSERT_TRUE(dump.contains("ball") && dump["ball"].is_object()) << "the scene's ball has no BallScript";

  // Play started and a human player carried the ball up the pitch.
  bool dribbled = false;
  for (const json& line : trace) {
    const json& ball = line["ball"];
    if (!ball.is_object() || !ball["owner"].is_string()) continue;
    const std::string owner = ball["owner"];
    dribbled = dribbled || (owner.rfind("Home", 0) == 0 && ball["position"][0].get<double>() > 2);
  }
  EXPECT_TRUE(dribbled);

  // The shot: free, kicked, flying up the pitch on a line between the posts.
  const json& ball = dump["ball"];
  EXPECT_TRUE(dump["game"]["IsGameReady"].get<bool>());
  EXPECT_TRUE(ball["owner"].is_null());
  EXPECT_EQ(ball["lastOwnerTag"], "Player");
  EXPECT_TRUE(ball["isKicked"].get<bool>());
  const double x = ball["position"][0], z = ball["position"][2];
  const double vx = ball["velocity"][0], vz = ball["velocity"][2];
  EXPECT_GT(x, 8);
  EXPECT_GT(vx, 15);
  // Along the stick's line, whoever took the kick-off pass.
  EXPECT_LT(std::fabs(vz), 0.3 * vx) << "not straight up the pitch";
  (void)z;

  // Every human field player plays, in its position.
  const std::map<std::string, std::string> positions = {
      {"HomeAttackerLeft", "AttackerLeft"},     {"HomeAttackerRight", "AttackerRight"},
      {"HomeMidfielderLeft", "MidFielderLeft"}, {"HomeMidfielderRight", "MidFielderRight"},
      {"HomeWingerLeft", "MidFielderLeft"},     {"HomeWingerRight", "MidFielderRight"},
      {"HomeDefenderLeft", "DefenderLeft"},     {"HomeDefenderRight", "DefenderRight"},
      {"HomeFullbackLeft", "DefenderLeft"},     {"HomeFullbackRight", "DefenderRight"}};
  int found = 0;
  for (const json& o : dump["objects"]) {
    auto it = positions.find(o["name"].get<std::string>());
    if (it == positions.end()) continue;
    for (const json& c : o["components"])
      if (c["type"] == "Player") {
        ++found;
        EXPECT_EQ(c["fields"]["playerType"], it->second) << it->first;
      }
  }
  EXPECT_EQ(found, 10);
  // Their clips and references all resolve: a miss would be an error line naming the player.
  for (const json& line : dump["log"])
    if (line["level"] == "error") {
      EXPECT_EQ(line["text"].get<std::string>().find("\"Home"), std::string::npos) << line["text"];
    }
}

}  // namespace
