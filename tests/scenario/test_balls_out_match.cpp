// Balls leaving the pitch in the real match scene, through the real program:
// every ball out over a goal line gives a goal or a goal kick, one restart per
// ball out, and the stadium keeps every ball inside whatever the state of play.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

struct OutCase {
  const char* name;
  float at[3];
  float velocity[3];
  bool goalKick;  // a goal kick at the computer end; else a throw-in
};

class BallsOut : public ::testing::TestWithParam<OutCase> {
 protected:
  json Run(const json& input, float seconds, const std::vector<std::string>& extra = {}) {
    std::vector<std::string> args{"--headless", "--scene", "MatchScene", "--seed", "3", "--seconds", std::to_string(seconds)};
    args.insert(args.end(), extra.begin(), extra.end());
    Program run(TempDir("balls-out"), args, input);
    Result r = run.Trace(1).GoChecked();
    frames = std::move(r.trace);
    return r.dump;
  }
  std::vector<json> frames;
};

// Play runs (as after a kick-off) and the ball is struck out; nobody else near.
TEST_P(BallsOut, OneRestartFromTheRightPlace) {
  const OutCase& c = GetParam();
  const json input = json::array({
      {{"t", 0.1}, {"set", "GameManager.IsGameReady=true"}},
      {{"t", 0.1}, {"set", "GameManager.isTimeActive=true"}},
      {{"t", 0.5}, {"place", "Ball"}, {"at", {c.at[0], c.at[1], c.at[2]}}},
      {{"t", 0.5}, {"push", "Ball"}, {"velocity", {c.velocity[0], c.velocity[1], c.velocity[2]}}},
  });
  Run(input, 4);
  ASSERT_FALSE(frames.empty());
  bool onSpot = false, throwIn = false;
  for (const json& f : frames) {
    const json& p = f["ball"]["position"];
    onSpot = onSpot || (std::fabs(p[0].get<double>() - 48) < 1e-3 && std::fabs(p[2].get<double>()) < 1e-3);
    const json& g = f["game"];
    if (g["PlayerMadeFoul"].get<bool>() || g["OpponentMadeFoul"].get<bool>()) {
      throwIn = true;
      EXPECT_LE(std::fabs(g["foulPosition"][0].get<double>()), 55) << "thrown in from beyond the goal line";
    }
  }
  EXPECT_EQ(onSpot, c.goalKick) << "the goal kick";
  EXPECT_EQ(throwIn, !c.goalKick) << "the throw-in";
}

INSTANTIATE_TEST_SUITE_P(
    Balls, BallsOut,
    ::testing::Values(OutCase{"OverTheBarLow", {50, 3.2f, 0}, {12, 1.5f, 0}, true},
                      OutCase{"OverTheBarHigh", {50, 5, 1}, {12, 2, 0}, true},
                      OutCase{"HighAboveTheGoal", {45, 1, 0}, {10, 14, 0}, true},
                      OutCase{"WideOfThePost", {50, 0.16f, 10}, {12, 0, 0}, true},
                      // Across the corner, the goal line first, then the touchline.
                      OutCase{"CornerGoalLineFirst", {53, 0.16f, 35}, {12, 0, 6}, true},
                      // The touchline first, just short of the corner.
                      OutCase{"CornerTouchlineFirst", {52, 0.16f, 35}, {6, 0, 12}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// After the final whistle play stands still, and a ball struck toward the
// stands stays in the stadium.
TEST_F(BallsOut, TheStadiumKeepsTheBallInAfterTheWhistle) {
  const json input = json::array({
      {{"t", 0.5}, {"set", "GameManager.GameTime=2701"}},
      {{"t", 1.0}, {"place", "Ball"}, {"at", {10, 0.16f, -30}}},
      {{"t", 1.0}, {"push", "Ball"}, {"velocity", {3, 2, -19}}},
  });
  Run(input, 8);
  ASSERT_FALSE(frames.empty());
  for (const json& f : frames) {
    const json& p = f["ball"]["position"];
    ASSERT_LT(std::fabs(p[2].get<double>()), 44) << "in the stands at " << f["time"];
    ASSERT_GT(p[1].get<double>(), -0.5) << "under the ground at " << f["time"];
  }
}

}  // namespace
