// Goals in the real match scene, through the real program: a shot put into
// each goal with the input file's timed place and push (the ball's centre
// spot is taken on its first frame, so it must not be moved before that).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

// The kick-off button's centre at 1280 x 720, in the input file's pixels (origin bottom left).
constexpr int kKickOffX = 1173, kKickOffY = 253;

class GoalsInTheMatch : public ::testing::Test {
 protected:
  // A run of `scene` with seed 5 for `seconds`, this input and these options.
  static Program Match(const json& input, float seconds, const std::vector<std::string>& extra = {},
                       const std::string& scene = "MatchScene") {
    std::vector<std::string> args = {"--headless", "--scene", scene, "--seed", "5",
                                     "--seconds", std::to_string(seconds)};
    args.insert(args.end(), extra.begin(), extra.end());
    return Program(TempDir("goals"), args, input);
  }
  // The same run to its end; the dump.
  static json Run(const json& input, float seconds) { return Match(input, seconds).GoChecked().dump; }

  // A ball placed just short of a goal line and sent into the net.
  static json Shot(float t, float x, float vx) {
    return json::array({
        {{"t", t}, {"place", "Ball"}, {"at", {x, 0.5, 2}}},
        {{"t", t}, {"push", "Ball"}, {"velocity", {vx, 0, 0}}},
    });
  }
  static int Logged(const json& dump, const std::string& text) {
    int n = 0;
    for (const json& line : dump["log"]) n += line["text"] == text;
    return n;
  }
  static json Fields(const json& dump, const std::string& object, const std::string& type) {
    for (const json& o : dump["objects"])
      if (o["name"] == object)
        for (const json& c : o["components"])
          if (c["type"] == type) return c["fields"];
    return json();
  }
};

// 1.2 s after the ball goes in the goal counts and the computer is to kick
// off; 7 s later its striker restarts play, once, and the clock runs again.
TEST_F(GoalsInTheMatch, AHumanGoalCountsAndTheComputerRestarts) {
  const json dump = Run(Shot(1.0f, 50, 12), 11.5f);
  ASSERT_TRUE(dump.contains("game"));
  const json& game = dump["game"];
  EXPECT_EQ(game["playerTeamGoals"], 1);
  EXPECT_EQ(game["opponentTeamGoals"], 0);
  EXPECT_EQ(dump["statics"]["PlayerPosition.PlayerTurn"], false);
  EXPECT_GE(Logged(dump, "trigger"), 1);
  EXPECT_EQ(Logged(dump, "goal"), 1);
  // The restart is the goal trigger's; the striker reaching the spot does not kick off as well.
  EXPECT_EQ(Logged(dump, "player turn"), 0);
  EXPECT_GE(Logged(dump, "player pass"), 1);
  EXPECT_EQ(game["IsGameReady"], true);
  EXPECT_EQ(game["isTimeActive"], true);
  EXPECT_GT(game["GameTime"].get<int>(), 0);
  // Out of the net again, the ball has its own drag back.
  const json body = Fields(dump, "Ball", "Rigidbody");
  ASSERT_FALSE(body.is_null());
  EXPECT_LT(body["drag"].get<double>(), 3);
  for (const json& line : dump["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

// Counted 1 s after the ball goes in; play waits for the human kick-off
// button, and runs 0.55 s after it is pressed.
TEST_F(GoalsInTheMatch, AComputerGoalCountsAndTheHumanKicksOffWithTheButton) {
  json input = Shot(1.0f, -50, -12);
  input.push_back({{"t", 4.0}, {"touch", "began"}, {"id", 0}, {"x", kKickOffX}, {"y", kKickOffY}});
  input.push_back({{"t", 4.05}, {"touch", "ended"}, {"id", 0}, {"x", kKickOffX}, {"y", kKickOffY}});
  const json dump = Run(input, 6);
  ASSERT_TRUE(dump.contains("game"));
  const json& game = dump["game"];
  EXPECT_EQ(game["opponentTeamGoals"], 1);
  EXPECT_EQ(game["playerTeamGoals"], 0);
  EXPECT_EQ(dump["statics"]["PlayerPosition.PlayerTurn"], true);
  EXPECT_GE(Logged(dump, "go"), 1);
  EXPECT_EQ(Logged(dump, "goal"), 1);
  EXPECT_EQ(game["IsGameReady"], true);
  EXPECT_GT(game["GameTime"].get<int>(), 0);
  for (const json& line : dump["log"]) EXPECT_NE(line["level"], "error") << line["text"];
}

// Before the button is pressed the clock stands at 00:00 and the button is up.
TEST_F(GoalsInTheMatch, PlayWaitsForTheKickOffButton) {
  const json dump = Run(Shot(1.0f, -50, -12), 3.5f);
  ASSERT_TRUE(dump.contains("game"));
  EXPECT_EQ(dump["game"]["opponentTeamGoals"], 1);
  EXPECT_EQ(dump["game"]["IsGameReady"], false);
  EXPECT_EQ(dump["game"]["GameTime"], 0);
  int buttons = 0;
  for (const json& g : dump["gui"]) buttons += g["kind"] == "Button" && g["texture"] == "ui/kickoff";
  EXPECT_EQ(buttons, 1);
}

// `--quick-half` reaches the match controller before the scene loads.
TEST_F(GoalsInTheMatch, QuickHalfFromTheCommandLine) {
  const Result run = Match(json::array(), 0.1f, {"--quick-half"}).GoChecked();
  const json& dump = run.dump;
  ASSERT_TRUE(dump.contains("statics"));
  EXPECT_EQ(dump["statics"]["InitGame.quickHalf"], true);
  const json controller = Fields(dump, "Main Camera", "InitGame");
  ASSERT_FALSE(controller.is_null());
  EXPECT_FLOAT_EQ(controller["matchTimeStep"].get<float>(), 0.0025f);
  EXPECT_EQ(run.stderrText.find("not available"), std::string::npos) << run.stderrText;
}

// The scene a finished cup ends in shows the stored closing message.
TEST_F(GoalsInTheMatch, TheClosingSceneShowsTheStoredMessage) {
  const std::string message = "Sorry!\nYou loose the International Cup.";
  Program closing = Match(json::array(), 0.1f, {}, "FinalCeleberation");
  std::ofstream(closing.dir() / "data" / "settings.json")
      << json({{"int", json::object()}, {"string", {{"message", message}}}}).dump();
  const json dump = closing.GoChecked().dump;
  ASSERT_TRUE(dump.contains("ui"));
  EXPECT_EQ(dump["scene"], "FinalCeleberation");
  int shown = 0;  // on the closing screen's canvas
  for (const json& e : dump["ui"]) shown += e["kind"] == "text" && e["text"] == message;
  EXPECT_EQ(shown, 1);
}

}  // namespace
