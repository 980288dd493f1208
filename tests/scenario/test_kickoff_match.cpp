// The human kick-off in the real match scene, through the real program: the
// opening pass reaches the receiver instead of going back to the taker.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

constexpr double kScale = 720.0 / 640;
// The middle of the kick-off button (the pass button's place), from the bottom left.
constexpr double kButtonX = 1280 - 150 * kScale + 55 * kScale, kButtonY = 150 * kScale - 55 * kScale + 130 * kScale;

json Tap(double t) {
  return json::array({{{"t", t}, {"touch", "began"}, {"id", 1}, {"x", kButtonX}, {"y", kButtonY}},
                      {{"t", t + 0.05}, {"touch", "ended"}, {"id", 1}, {"x", kButtonX}, {"y", kButtonY}}});
}

TEST(KickOffInTheMatch, ThePassReachesItsReceiver) {
  // Two quick taps: still one pass.
  json input = Tap(0.5);
  for (const json& e : Tap(0.65)) input.push_back(e);
  Program run(TempDir("kickoff"), {"--headless", "--scene", "MatchScene", "--seed", "4", "--seconds", "4"}, input);
  const Result r = run.Trace(1).GoChecked();
  ASSERT_FALSE(r.trace.empty());
  std::string firstOwner;
  double fastest = 0;
  for (const json& f : r.trace) {
    const json& ball = f["ball"];
    if (!ball.is_object()) continue;
    const json& v = ball["velocity"];
    fastest = std::max(fastest, std::hypot(v[0].get<double>(), v[2].get<double>()));
    if (firstOwner.empty() && ball["owner"].is_string()) firstOwner = ball["owner"];
  }
  EXPECT_EQ(firstOwner, "HomeAttackerRight") << "the kick-off pass did not reach passingPlayer";
  EXPECT_NEAR(fastest, 12, 0.5) << "one kick-off pass of 1200 on the 100-unit ball";
}

}  // namespace
