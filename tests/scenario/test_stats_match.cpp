// The match statistics in the real match scene, through the real program:
// scripted moments of play and what the dump's "stats" section counts of
// them. Throw-ins and goal kicks are counted in the throw-in and keeper
// scenarios.
#include <gtest/gtest.h>

#include <string>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

// Headless screens are 1280 x 720 (a design unit is 720 / 640 pixels); touches
// are bottom-left pixels: the middle of the pass button (the kick-off
// button's place too) and of the shoot button.
constexpr double kScale = 720.0 / 640;
constexpr double kPassX = 1280 - 150 * kScale + 55 * kScale, kPassY = 150 * kScale - 55 * kScale + 130 * kScale;
constexpr double kShootX = 1280 - 280 * kScale + 55 * kScale, kShootY = 150 * kScale - 55 * kScale;

json Pair(int human, int computer) { return {{"human", human}, {"computer", computer}}; }

void Tap(json& input, double t, int id, double x, double y) {
  input.push_back({{"t", t}, {"touch", "began"}, {"id", id}, {"x", x}, {"y", y}});
  input.push_back({{"t", t + 0.05}, {"touch", "ended"}, {"id", id}, {"x", x}, {"y", y}});
}

json Stats(const json& input, const std::string& seed, float seconds) {
  Program run(TempDir("stats"), {"--headless", "--scene", "MatchScene", "--seed", seed, "--seconds",
                                 std::to_string(seconds)},
              input);
  const Result r = run.GoChecked();
  EXPECT_TRUE(r.dump.contains("stats")) << r.stderrText;
  return r.dump["stats"];
}

// A human attacker with the ball 15 units out shoots straight at the computer
// goal; its keeper keeps the ball out.
TEST(StatsInTheMatch, AShotOnTargetThatTheKeeperKeepsOutIsASave) {
  json input = json::array({
      {{"t", 0.05}, {"set", "GameManager.IsGameReady=true"}},
      {{"t", 1.2}, {"place", "HomeAttackerLeft"}, {"at", {40, 0, 0}}},
      {{"t", 1.2}, {"place", "Ball"}, {"at", {40.5, 0.16, 0}}},
  });
  Tap(input, 1.4, 2, kShootX, kShootY);
  const json s = Stats(input, "7", 6);
  EXPECT_EQ(s["shots"], Pair(1, 0));
  EXPECT_EQ(s["onTarget"], Pair(1, 0));
  EXPECT_EQ(s["saves"], Pair(0, 1));
  EXPECT_EQ(s["shotGoals"], Pair(0, 0));
  // Nobody passed, and the human side had the ball all along.
  EXPECT_EQ(s["passes"], Pair(0, 0));
  EXPECT_EQ(s["possessionShare"], Pair(100, 0));
}

// The kick-off pass reaches its receiver, who dribbles up the pitch and
// shoots; the computer side wins the ball and keeps it to the end.
TEST(StatsInTheMatch, AKickOffPassIsCompletedAndPossessionIsSplitByWhoHadTheBall) {
  json input = json::array();
  Tap(input, 0.5, 1, kPassX, kPassY);
  input.push_back({{"t", 1.8}, {"joystick", {1.0, 0.0}}});
  Tap(input, 2.8, 2, kShootX, kShootY);
  input.push_back({{"t", 2.9}, {"joystick", {0.0, 0.0}}});
  const json s = Stats(input, "3", 10);
  EXPECT_EQ(s["passes"], Pair(1, 0));
  EXPECT_EQ(s["passesCompleted"], Pair(1, 0));
  // The human side from the kick-off to the lost ball, the computer side after.
  const double human = s["possession"]["human"], computer = s["possession"]["computer"];
  EXPECT_GT(human, 3);
  EXPECT_GT(computer, 3);
  EXPECT_LT(human + computer, 10);  // the kick-off's wait is not play
  const int share = s["possessionShare"]["human"];
  EXPECT_NEAR(share, 100 * human / (human + computer), 0.5);
  EXPECT_EQ(share + s["possessionShare"]["computer"].get<int>(), 100);
}

}  // namespace
