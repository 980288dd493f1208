// A whole match through the real program, the autoplay bot on the human
// side: the first half runs out, the bot presses the half-time panel's
// "2ND HALF" button as a thumb would, the second half runs out and the bot
// presses the full-time panel's MENU. On the way there are goals, throw-ins
// and goal kicks; nothing logs an error; and a second run with the same seed
// ends in the same state.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

// One clock tick per frame (quick half); at 0.1 s a frame the match runs at
// its real pace, a tick being 0.1 s of match time, in the fewest frames.
constexpr double kDt = 0.1;
constexpr int kHalfTicks = 2700;
constexpr double kHalf = kHalfTicks * kDt;  // the shortest a half can take, in seconds
// Long enough for both halves and their stoppages (goals, kick-offs, throw-ins).
constexpr double kSeconds = 2 * kHalf + 320;
// A seed whose match has what the test looks for (goals both ways, a throw-in,
// goal kicks); a change of behaviour may need another.
constexpr const char* kSeed = "1";
constexpr const char* kHud = "MatchScene.hud.json";
constexpr double kGoalKickX = 48;  // the goal-kick spots are (+-48, y, 0)

json ReadHud() {
  return json::parse(ReadFile(fs::path(PITCHSIDE_BINARY_DIR) / "assets" / "scenes" / kHud), nullptr, false);
}

// The button's onClick must reach the HUD's Manager with "2ndhalf".
bool CallsSecondHalf(const json& hud) {
  for (const json& o : hud.value("objects", json::array()))
    if (o.value("name", "") == "SecondHalfButton")
      for (const json& c : o.value("components", json::array()))
        if (c.value("type", "") == "Button")
          for (const json& call : c.value("fields", json::object()).value("onClick", json::array()))
            if (call.value("method", "") == "buttons" && call.value("argument", "") == "2ndhalf") return true;
  return false;
}

double Speed(const json& v) {
  return std::hypot(v[0].get<double>(), v[1].get<double>(), v[2].get<double>());
}

// The state at the end without what depends on the wall clock.
size_t StateHash(json dump) {
  dump.erase("realtime");
  return std::hash<std::string>{}(dump.dump());
}

TEST(WholeMatch, TheBotPlaysBothHalvesWithGoalsThrowInsAndGoalKicksTheSameWayEachTime) {
  const json hud = ReadHud();
  ASSERT_FALSE(hud.is_discarded()) << "no HUD overlay " << kHud << ": the half-time panel is missing";
  ASSERT_TRUE(CallsSecondHalf(hud)) << kHud << " has no SecondHalfButton calling Manager.buttons(\"2ndhalf\")";
  const json taps = json::array();  // the bot presses every button itself

  const std::vector<std::string> args = {
      "--headless", "--scene", "MatchScene", "--autoplay", "--quick-half", "--seed", kSeed, "--dt",
      std::to_string(kDt), "--seconds", std::to_string(kSeconds), "--set", "GameManager.isQuickMatch=true"};
  Program first(TempDir("match-a"), args, taps), second(TempDir("match-b"), args, taps);
  first.Trace(1);
  second.Trace(1);  // the same options: the trace must not change the match
  first.Start();
  second.Start();  // side by side: the same seed and script, for the comparison at the end
  const Result a = first.Wait(), b = second.Wait();
  ASSERT_EQ(a.exit, 0) << a.stderrText;
  ASSERT_FALSE(a.dump.is_discarded()) << a.stderrText;
  ASSERT_FALSE(a.trace.empty());

  // The halves: the first runs out, the button starts the second, which runs
  // out, and the full-time panel's MENU leaves for the main menu.
  int firstHalfOver = -1, secondHalfStarted = -1, secondHalfPlayed = -1, secondHalfOver = -1, menu = -1;
  for (int i = 0; i < static_cast<int>(a.trace.size()); ++i) {
    const json& g = a.trace[i]["game"];
    const bool inMatch = a.trace[i]["scene"] == "MatchScene";
    if (firstHalfOver < 0 && g["IsFirstHalf"].get<bool>() && g["GameTime"].get<int>() > kHalfTicks) firstHalfOver = i;
    if (firstHalfOver >= 0 && secondHalfStarted < 0 && !g["IsFirstHalf"].get<bool>()) secondHalfStarted = i;
    if (secondHalfStarted >= 0 && secondHalfPlayed < 0 && g["IsGameReady"].get<bool>()) secondHalfPlayed = i;
    if (secondHalfPlayed >= 0 && secondHalfOver < 0 && inMatch && g["GameTime"].get<int>() > kHalfTicks)
      secondHalfOver = i;
    if (secondHalfOver >= 0 && menu < 0 && a.trace[i]["scene"] == "MainMenu") menu = i;
  }
  ASSERT_GE(firstHalfOver, 0) << "the first half never ran out";
  ASSERT_GE(secondHalfStarted, 0) << "the bot never pressed 2ND HALF on the half-time panel";
  ASSERT_GE(secondHalfPlayed, 0) << "the second half was never kicked off (the computer's kick-off)";
  ASSERT_GE(secondHalfOver, 0) << "the second half did not run out";
  ASSERT_GE(menu, 0) << "the bot never pressed MENU on the full-time panel";
  EXPECT_EQ(a.dump["scene"], "MainMenu");
  const json& end = a.dump["game"];

  // Goals, and the bot among the scorers.
  EXPECT_GE(end["playerTeamGoals"].get<int>(), 1) << "the bot never scored";
  EXPECT_GE(end["playerTeamGoals"].get<int>() + end["opponentTeamGoals"].get<int>(), 2);

  // A throw-in: a foul flag set. A goal kick: the ball rests on a goal-kick
  // spot (after a catch, with play stopped, or after a ball out over the goal
  // line, with the game still running), then the keeper strikes it. Catches
  // are counted apart.
  bool throwIn = false, held = false, onTheSpot = false;
  int goalKicks = 0;
  for (const json& line : a.trace) {
    const json& g = line["game"];
    throwIn = throwIn || g["OpponentMadeFoul"].get<bool>() || g["PlayerMadeFoul"].get<bool>();
    const json& ball = line["ball"];
    if (!ball.is_object()) continue;
    held = held || (ball["lastOwnerTag"] == "Hand" && !ball["owner"].is_null());
    const json& p = ball["position"];
    const double speed = Speed(ball["velocity"]);
    // The keeper's run-up may nudge it first: struck within a unit of the spot.
    const double fromSpot = std::hypot(std::fabs(p[0].get<double>()) - kGoalKickX, p[2].get<double>());
    if (fromSpot < 0.01 && speed < 0.01) {
      onTheSpot = true;
    } else if (onTheSpot && speed > 10) {
      ++goalKicks;
      onTheSpot = false;
    } else if (fromSpot > 1) {
      onTheSpot = false;
    }
  }
  EXPECT_TRUE(throwIn) << "no throw-in in the whole match";
  EXPECT_GE(goalKicks, 1) << "no goal kick in the whole match";
  RecordProperty("keeperCaught", held ? "yes" : "no");

  // No error anywhere: the trace's log lines, the dump's, the echo on stderr.
  for (const json& line : a.trace)
    for (const std::string& e : Errors(line["log"])) ADD_FAILURE() << "error at frame " << line["frame"] << ": " << e;
  std::istringstream err(a.stderrText);
  for (std::string line; std::getline(err, line);)
    if (line.rfind("error: ", 0) == 0) ADD_FAILURE() << "stderr: " << line;

  // The same seed and script, the same match.
  ASSERT_EQ(b.exit, 0) << b.stderrText;
  ASSERT_FALSE(b.dump.is_discarded());
  EXPECT_EQ(StateHash(a.dump), StateHash(b.dump)) << "two runs with seed " << kSeed << " ended apart";
}

}  // namespace
