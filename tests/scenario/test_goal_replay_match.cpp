// Goal replays in the real match scene, through the real program: after the
// celebration the last seconds are shown again under "REPLAY", over before
// the computer's restart; after a computer goal a tap skips the replay and
// presses nothing, and the kick-off button works with the next tap. A replay
// drawn in a window moves nothing of the match.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

// The kick-off button's centre at 1280 x 720, in the input file's pixels (origin bottom left).
constexpr int kKickOffX = 1173, kKickOffY = 253;
constexpr float kCelebration = 2.5f, kBeforeRestart = 0.3f;

class GoalReplayInTheMatch : public ::testing::Test {
 protected:
  // A ball placed just short of a goal line at `t` and sent into the net:
  // late enough for the ring to hold more than a wait's worth of play.
  static json Shot(float t, float x, float vx) {
    return json::array({
        {{"t", t}, {"place", "Ball"}, {"at", {x, 0.5, 2}}},
        {{"t", t}, {"push", "Ball"}, {"velocity", {vx, 0, 0}}},
    });
  }
  static void Tap(json& input, float t, int x, int y) {
    input.push_back({{"t", t}, {"touch", "began"}, {"id", 0}, {"x", x}, {"y", y}});
    input.push_back({{"t", t + 0.05}, {"touch", "ended"}, {"id", 0}, {"x", x}, {"y", y}});
  }
  static Result Match(const std::string& name, const json& input, float seconds, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {"--scene", "MatchScene", "--seed", "5", "--seconds", std::to_string(seconds)};
    args.insert(args.end(), extra.begin(), extra.end());
    Program run(TempDir("replay-" + name), args, input);
    run.Trace(1);
    return run.GoChecked();
  }
  static Result Headless(const std::string& name, const json& input, float seconds) {
    return Match(name, input, seconds, {"--headless"});
  }
  // The first traced time at which `when` holds of the game section.
  template <class F>
  static float FirstTime(const Result& r, F when) {
    for (const json& line : r.trace)
      if (when(line["game"])) return line["time"].get<float>();
    return -1;
  }
  static bool ShowsReplay(const json& dump) {
    for (const json& e : dump["ui"])
      if (e["text"] == "REPLAY") return true;
    return false;
  }
  static bool KickOffButton(const json& dump) {
    for (const json& g : dump["gui"])
      if (g["kind"] == "Button" && g["texture"] == "ui/kickoff") return true;
    return false;
  }
  static void NoErrors(const json& dump) {
    for (const std::string& e : Errors(dump["log"])) ADD_FAILURE() << e;
  }
};

// The computer restarts 7 s after the count; the celebration takes 2.5 s; the
// replay fills what is left of the wait, less a moment, and shows the goal.
TEST_F(GoalReplayInTheMatch, AfterAHumanGoalTheReplayFillsTheWaitAndEndsBeforeTheRestart) {
  const json shot = Shot(8, 50, 12);
  const Result whole = Headless("human", shot, 19);
  const float counted = FirstTime(whole, [](const json& g) { return g["playerTeamGoals"] == 1; });
  const float restart = FirstTime(whole, [&](const json& g) { return g["IsGameReady"] == true; });
  ASSERT_GT(counted, 8);
  ASSERT_GT(restart, counted + 6.9f);
  const json& end = whole.dump["replay"];
  EXPECT_EQ(end["phase"], "recording");
  EXPECT_EQ(end["shown"], 1);
  EXPECT_EQ(end["skipped"], 0);
  NoErrors(whole.dump);

  const json during = Headless("human-during", shot, counted + kCelebration + 0.5f).dump;
  EXPECT_EQ(during["replay"]["phase"], "playing");
  EXPECT_TRUE(ShowsReplay(during));
  // More play is held than the wait has room for: cut to the wait, goal kept.
  EXPECT_NEAR(during["replay"]["length"].get<float>(), restart - counted - kCelebration - kBeforeRestart, 0.1);
  EXPECT_EQ(during["game"]["playerTeamGoals"], 1);

  const json justBefore = Headless("human-before", shot, restart - 0.15f).dump;
  EXPECT_EQ(justBefore["replay"]["phase"], "recording");
  EXPECT_EQ(justBefore["replay"]["shown"], 1);
  EXPECT_FALSE(ShowsReplay(justBefore));
  EXPECT_EQ(justBefore["game"]["IsGameReady"], false);
}

// After a computer goal the wait lasts until the human kick-off: a tap on
// the replay, on the kick-off button's place, only ends the replay; the
// next tap there kicks off.
TEST_F(GoalReplayInTheMatch, ATapSkipsTheReplayWithoutKickingOffAndTheNextTapKicksOff) {
  const json shot = Shot(2, -50, -12);
  const Result plain = Headless("computer", shot, 7);
  const float counted = FirstTime(plain, [](const json& g) { return g["opponentTeamGoals"] == 1; });
  ASSERT_GT(counted, 2);
  const float playing = counted + kCelebration + 0.4f;

  const json during = Headless("computer-during", shot, playing).dump;
  EXPECT_EQ(during["replay"]["phase"], "playing");
  EXPECT_TRUE(ShowsReplay(during));
  EXPECT_FALSE(KickOffButton(during));  // under the replay, nothing to press

  json input = shot;
  Tap(input, playing, kKickOffX, kKickOffY);
  const json skipped = Headless("computer-skipped", input, playing + 1).dump;
  EXPECT_EQ(skipped["replay"]["phase"], "recording");
  EXPECT_EQ(skipped["replay"]["skipped"], 1);
  EXPECT_FALSE(ShowsReplay(skipped));
  EXPECT_EQ(skipped["game"]["IsGameReady"], false);
  EXPECT_TRUE(KickOffButton(skipped));

  Tap(input, playing + 1.5f, kKickOffX, kKickOffY);
  const json kicked = Headless("computer-kicked", input, playing + 3).dump;
  EXPECT_EQ(kicked["game"]["IsGameReady"], true);
  EXPECT_EQ(kicked["replay"]["shown"], 1);
  NoErrors(kicked);
}

// Drawn in a window, where the recorded poses go on the objects for the
// replay camera: the match goes on exactly as without replays.
TEST_F(GoalReplayInTheMatch, AReplayDrawnInAWindowLeavesTheMatchAsItWas) {
  ASSERT_TRUE(std::getenv("DISPLAY")) << "no display: run under scripts/with-display (it starts Xvfb)";
  const json shot = Shot(2, -50, -12);
  const std::vector<std::string> window = {"--dt", "0.05", "--size", "640x360"};
  std::vector<std::string> without = window;
  without.insert(without.end(), {"--set", "GoalReplay.replays=false"});
  const Result on = Match("window-on", shot, 8, window);
  const Result off = Match("window-off", shot, 8, without);
  ASSERT_EQ(on.dump["replay"]["phase"], "playing");
  ASSERT_GT(on.dump["replay"]["played"].get<float>(), 1);
  EXPECT_EQ(off.dump["replay"]["shown"], 0);
  ASSERT_EQ(on.trace.size(), off.trace.size());
  for (size_t i = 0; i < on.trace.size(); ++i) {
    ASSERT_EQ(on.trace[i]["ball"], off.trace[i]["ball"]) << "frame " << i;
    ASSERT_EQ(on.trace[i]["game"], off.trace[i]["game"]) << "frame " << i;
  }
  // Every player and keeper where it would have been, to the last bit.
  auto placed = [](const json& dump) {
    json out = json::object();
    for (const json& o : dump["objects"])
      if (o["name"] != "ReplayCamera") out[o["name"].get<std::string>()].push_back({o["position"], o["euler"]});
    return out;
  };
  EXPECT_EQ(placed(on.dump), placed(off.dump));
}

}  // namespace
