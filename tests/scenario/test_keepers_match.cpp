// The computer keeper in the real match scene, through the real program: a
// shot rolled at it is caught, play stops, and its goal kick puts the ball
// back into play, which is declared ready one second after the strike.
#include <gtest/gtest.h>

#include "scenario/fixtures/match_runner.h"
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

constexpr double kFrame = 1.0 / 60;  // the headless runner's default frame

using match_runner::Quote;
using match_runner::ReadFile;

class KeepersInTheMatch : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("pitchside-keepers-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  // Runs the match scene with a trace line every frame; returns the dump.
  json Run(const json& input, float seconds) {
    const fs::path inputFile = dir / "input.json";
    std::ofstream(inputFile) << input.dump();
    std::string cmd = Quote(PITCHSIDE_BINARY);
    for (const std::string& a :
         {std::string("--headless"), std::string("--scene"), std::string("MatchScene"), std::string("--seed"),
          std::string("7"), std::string("--seconds"), std::to_string(seconds), std::string("--input"),
          inputFile.string(), std::string("--data-dir"), (dir / "data").string(), std::string("--trace"),
          (dir / "trace.jsonl").string(), std::string("--every"), std::string("1"), std::string("--dump"),
          (dir / "dump.json").string()})
      cmd += " " + Quote(a);
    cmd += " >" + Quote((dir / "stdout").string()) + " 2>" + Quote((dir / "stderr").string()) + " </dev/null";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadFile(dir / "stderr");
    std::ifstream trace(dir / "trace.jsonl");
    for (std::string line; std::getline(trace, line);) {
      json j = json::parse(line, nullptr, false);
      if (!j.is_discarded()) frames.push_back(std::move(j));
    }
    json dump = json::parse(ReadFile(dir / "dump.json"), nullptr, false);
    EXPECT_FALSE(dump.is_discarded()) << ReadFile(dir / "stderr");
    return dump;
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

  fs::path dir;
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
