// The computer keeper in the real match scene, through the real program: a
// shot rolled at it is caught, play stops, and its goal kick puts the ball
// back into play, which is declared ready one second after the strike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

constexpr double kFrame = 1.0 / 60;  // the headless runner's default frame

class KeepersInTheMatch : public ::testing::Test {
 protected:
  // Runs the match scene with a trace line every frame; returns the dump.
  json Run(const json& input, float seconds) {
    Program run(TempDir("keepers"),
                {"--headless", "--scene", "MatchScene", "--seed", "7", "--seconds", std::to_string(seconds)}, input);
    Result r = run.Trace(1).GoChecked();
    frames = std::move(r.trace);
    return r.dump;
  }

  // The first traced frame from `from` on that satisfies `pred`, or -1.
  template <class P>
  int First(int from, P pred) const {
    for (int i = std::max(from, 0); i < static_cast<int>(frames.size()); ++i)
      if (pred(frames[i])) return i;
    return -1;
  }

  static const json* Component(const json& dump, const std::string& object, const std::string& type) {
    for (const json& o : dump["objects"])
      if (o["name"] == object)
        for (const json& c : o["components"])
          if (c["type"] == type) return &c;
    return nullptr;
  }

  std::vector<json> frames;
};

TEST_F(KeepersInTheMatch, TheComputerKeeperCatchesAShotAndKicksItBackIntoPlay) {
  // Play is stopped as the scene loads, so no field player takes the ball.
  // The shot starts 2.5 s in: a catch takes the ball only 2 s after its last
  // release, and the scene's start counts as one.
  const json input = json::array({
      {{"t", 2.5}, {"place", "Ball"}, {"at", {40, 0.16, 0.6}}},
      {{"t", 2.5}, {"push", "Ball"}, {"velocity", {9, 0, 0}}},
  });
  const json dump = Run(input, 8);
  ASSERT_FALSE(frames.empty());

  const int caught = First(0, [](const json& f) { return f["ball"]["owner"] == "LeftHand"; });
  ASSERT_GE(caught, 0) << "the keeper never caught the ball";
  EXPECT_EQ(frames[caught]["ball"]["lastOwnerTag"], "Hand");
  EXPECT_GT(frames[caught]["ball"]["position"][0].get<double>(), 43);  // in the computer keeper's box

  // The next frame: the hands give the ball to the goal kick, play stays stopped.
  ASSERT_LT(caught + 1, static_cast<int>(frames.size()));
  EXPECT_TRUE(frames[caught + 1]["ball"]["owner"].is_null());
  EXPECT_FALSE(frames[caught + 1]["game"]["IsGameReady"].get<bool>());

  // Set on the goal-kick spot, then struck up the pitch toward the human goal.
  const int set = First(caught, [](const json& f) {
    const json& p = f["ball"]["position"];
    return std::fabs(p[0].get<double>() - 48) < 1e-3 && std::fabs(p[2].get<double>()) < 1e-3;
  });
  ASSERT_GE(set, 0) << "the ball was never set on (48, y, 0)";
  const int kicked = First(set, [](const json& f) { return f["ball"]["velocity"][0].get<double>() < -10; });
  ASSERT_GE(kicked, 0) << "the goal kick never struck the ball";
  const json& v = frames[kicked]["ball"]["velocity"];
  EXPECT_NEAR(std::hypot(v[0].get<double>(), v[1].get<double>(), v[2].get<double>()), 20, 0.5);
  EXPECT_GT(v[1].get<double>(), 5);  // lifted
  for (int i = caught + 1; i <= kicked; ++i) EXPECT_FALSE(frames[i]["game"]["IsGameReady"].get<bool>()) << i;

  // Ready one second after the strike.
  const int ready = First(kicked, [](const json& f) { return f["game"]["IsGameReady"].get<bool>(); });
  ASSERT_GE(ready, 0) << "play never restarted";
  const double after = frames[ready]["time"].get<double>() - frames[kicked]["time"].get<double>();
  EXPECT_NEAR(after, 1, 1.5 * kFrame);

  // At the end the keeper is saving again and the ball is well up the pitch.
  EXPECT_LT(dump["ball"]["position"][0].get<double>(), 30);
  const json* save = Component(dump, "OpponentGoalkeeper", "OpponentGolie");
  const json* kick = Component(dump, "OpponentGoalkeeper", "OpponentGolieKick");
  ASSERT_TRUE(save && kick);
  EXPECT_TRUE((*save)["enabled"].get<bool>());
  EXPECT_FALSE((*kick)["enabled"].get<bool>());
  // One goal kick, the computer side's; the rolled ball was nobody's shot.
  EXPECT_EQ(dump["stats"]["goalKicks"], json({{"human", 0}, {"computer", 1}}));
  EXPECT_EQ(dump["stats"]["shots"], json({{"human", 0}, {"computer", 0}}));

  // Every keeper clip exists: a missing one is an error line naming the keeper.
  for (const json& line : dump["log"])
    if (line["level"] == "error") {
      EXPECT_EQ(line["text"].get<std::string>().find("Goalkeeper"), std::string::npos) << line["text"];
    }
}

TEST_F(KeepersInTheMatch, AWideShotIsStoppedAtTheGoalLineAndTakenAsAGoalKick) {
  const json input = json::array({
      {{"t", 0.5}, {"place", "Ball"}, {"at", {50, 0.16, 10}}},
      {{"t", 0.5}, {"push", "Ball"}, {"velocity", {12, 0, 0}}},
  });
  Run(input, 2.5);
  ASSERT_FALSE(frames.empty());

  // Out over the line wide of the post: stopped there, then on the spot with
  // the keeper behind it, facing up the pitch.
  const int out = First(0, [](const json& f) { return f["ball"]["position"][0].get<double>() > 55; });
  ASSERT_GE(out, 0) << "the ball never crossed the goal line";
  const int set = First(out, [](const json& f) {
    const json& p = f["ball"]["position"];
    return std::fabs(p[0].get<double>() - 48) < 1e-3 && std::fabs(p[2].get<double>()) < 1e-3;
  });
  ASSERT_GE(set, 0) << "the ball was never set on the goal-kick spot";
  EXPECT_LE(set - out, 3) << "set on the spot within a few frames of crossing";
  for (int i = out; i < set; ++i) EXPECT_GT(frames[i]["ball"]["position"][0].get<double>(), 55) << i;
  EXPECT_EQ(frames[set]["ball"]["velocity"], json::array({0.0, 0.0, 0.0}));
}

}  // namespace
