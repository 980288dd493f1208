// Stops of play as the match tally times them, through the real program: a
// ball is struck out (or into the keeper's hands) while play runs, and the
// dump's "stops" section must give that stop its cause and its length.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

struct StopCase {
  const char* name;
  float at[3];
  float velocity[3];
  const char* cause;
  double atLeast, atMost;  // seconds
};

std::ostream& operator<<(std::ostream& os, const StopCase& c) { return os << c.name; }

class PlayStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(PlayStops, TimesTheStopUntilPlayRunsAgain) {
  const StopCase& c = GetParam();
  const json input = json::array({
      {{"t", 0.1}, {"set", "GameManager.IsGameReady=true"}},
      {{"t", 0.1}, {"set", "GameManager.isTimeActive=true"}},
      {{"t", 0.5}, {"place", "Ball"}, {"at", {c.at[0], c.at[1], c.at[2]}}},
      {{"t", 0.5}, {"push", "Ball"}, {"velocity", {c.velocity[0], c.velocity[1], c.velocity[2]}}},
  });
  Program run(TempDir("play-stops"), {"--headless", "--scene", "MatchScene", "--seed", "3", "--seconds", "10"}, input);
  const json stops = run.GoChecked().dump["stops"];
  ASSERT_TRUE(stops.is_object());
  for (const auto& [cause, record] : stops.items()) {
    if (cause == c.cause) {
      EXPECT_EQ(record["count"], 1);
      EXPECT_GE(record["longest"].get<double>(), c.atLeast);
      EXPECT_LE(record["longest"].get<double>(), c.atMost);
    } else if (cause == "kickOff") {
      EXPECT_LT(record["longest"].get<double>(), 0.2) << "play was set running at 0.1 s";
    } else {
      EXPECT_EQ(record["count"], 0) << cause;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stops, PlayStops,
    ::testing::Values(
        // Nobody has touched it: the human side throws, by itself after 5 s, and the ball flies 0.56 s later.
        StopCase{"ThrowInTakenAtTheTimeout", {20, 0.16f, 35}, {0, 0, 12}, "throwIn", 5.5, 5.8},
        // Play runs on through a goal kick after a ball out wide; the stop ends at the kick.
        StopCase{"GoalKickAfterABallOutWide", {50, 0.16f, 10}, {12, 0, 0}, "goalKick", 1, 2.5},
        // A catch stops play until a second after the goal kick: still the goal kick's stop.
        StopCase{"GoalKickAfterACatch", {50, 0.16f, 0}, {1, 0, 0}, "goalKick", 2, 3.5}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
