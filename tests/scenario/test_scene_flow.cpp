// The scene-based menus through the real program, chosen on the command
// line, driven only by taps on their sprites and the back key: a quick
// match, and a cup entered, left and resumed.
#include <gtest/gtest.h>

#include <fstream>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

constexpr double kWait = 30;

json Tap(const std::string& name, double wait = kWait) { return {{"t", 0.6}, {"tap", name}, {"wait", wait}}; }

void Repeat(json& events, const std::string& name, int times) {
  for (int k = 0; k < times; ++k) events.push_back(Tap(name));
}

std::string Texture(const json& dump, const std::string& name) {
  for (const json& o : dump["objects"])
    if (o["name"] == name)
      for (const json& c : o["components"])
        if (c["fields"].contains("texture")) return c["fields"]["texture"].get<std::string>();
  return "";
}

// The team book's names, as the build ships it.
json Teams() {
  std::ifstream in(PITCHSIDE_SOURCE_DIR "/assets/teams.json");
  return json::parse(in);
}

std::vector<std::string> UnexpectedErrors(const json& log) {
  std::vector<std::string> out;
  for (const std::string& e : Errors(log))
    if (e.find("ads:") == std::string::npos) out.push_back(e);
  return out;
}

TEST(SceneFlow, AQuickMatchReachedByTapsShowsThePickedTeamsOnTheScoreboard) {
  json taps = json::array({Tap("Play"), Tap("QuickMatch")});
  Repeat(taps, "NextTeam", 3);
  taps.push_back(Tap("Next"));
  Repeat(taps, "NextTeam", 6);
  taps.push_back(Tap("Next"));
  taps.push_back(Tap("KickOff"));
  Program run(TempDir("flow-quick"), {"--headless", "--menu-flow", "scenes", "--seconds", "12"}, taps);
  Result r = run.GoChecked();
  ASSERT_FALSE(r.dump.is_discarded());
  EXPECT_EQ(r.dump["scene"], "MatchScene");
  EXPECT_EQ(r.dump["game"]["isQuickMatch"], true);
  EXPECT_EQ(r.dump["statics"]["TeamSelectionController.teamIndex"], 3);
  // 1, 2, then 3 is the player's own team and is passed over: 4, 5, 6, 7.
  EXPECT_EQ(r.dump["statics"]["TeamSelectionController2.teamIndex"], 7);
  // The pickers index the cup's teams; the match's scoreboard reads the
  // quick list, so both sides are the same nations there.
  json teams = Teams();
  const int team1 = r.dump["statics"]["Guimanager.team1"], team2 = r.dump["statics"]["Guimanager.team2"];
  EXPECT_EQ(teams["quick"][team1]["name"], teams["cup"][3]["name"]);
  EXPECT_EQ(teams["quick"][team2]["name"], teams["cup"][7]["name"]);
  EXPECT_EQ(Texture(r.dump, "Team1FlagImage"), "flag/quick/" + std::to_string(team1));
  EXPECT_EQ(Texture(r.dump, "Team2FlagImage"), "flag/quick/" + std::to_string(team2));
  EXPECT_EQ(r.dump["game"]["playerTeamName"], teams["cup"][3]["name"]);
  EXPECT_TRUE(UnexpectedErrors(r.dump["log"]).empty()) << r.dump["log"].dump(1);
}

TEST(SceneFlow, ACupLeftWithTheBackKeyIsResumedWithItsDrawAndTheSoundOn) {
  json taps = json::array({Tap("Play"), Tap("InternationalCup")});
  Repeat(taps, "NextTeam", 5);
  taps.push_back(Tap("Next"));  // the groups
  taps.push_back(Tap("Next"));  // the cup screen draws and stores the cup
  // The taps are done well before 6 s (splash, start-up, then three frames a tap).
  taps.push_back({{"t", 6.0}, {"key", "down"}, {"name", "escape"}});
  taps.push_back({{"t", 6.1}, {"key", "up"}, {"name", "escape"}});
  taps.push_back({{"t", 6.5}, {"tap", "InternationalCup"}, {"wait", kWait}});  // the stored cup is resumed
  Program run(TempDir("flow-cup"), {"--headless", "--menu-flow", "scenes", "--seconds", "8"}, taps);
  Result r = run.GoChecked();
  ASSERT_FALSE(r.dump.is_discarded());
  EXPECT_EQ(r.dump["scene"], "MatchesScene");
  const json& ints = r.dump["store"]["int"];
  EXPECT_EQ(ints.value("HasPendingCup", -1), 1);
  EXPECT_EQ(ints.value("playerTeamIndex", -1), 5);
  EXPECT_EQ(ints.value("matchNumber", -1), 1);
  EXPECT_EQ(ints.value("match1TeamIndex", -1), 4);
  EXPECT_EQ(ints.value("match2TeamIndex", -1), 6);
  EXPECT_EQ(ints.value("match3TeamIndex", -1), 7);
  EXPECT_EQ(r.dump["statics"]["TeamSelectionController2.teamIndex"], 4);
  EXPECT_EQ(r.dump["listener"]["volume"], 1.0) << "leaving the cup screen by the back key left the menus silent";
  EXPECT_TRUE(UnexpectedErrors(r.dump["log"]).empty()) << r.dump["log"].dump(1);
}

// The bot plays a cup match; its second half starts from the kick-off
// scene, and the full-time MENU leads back to the cup screen with the result.
TEST(SceneFlow, ACupMatchsSecondHalfPassesThroughTheKickOffAndMenuReturnsToTheCupScreen) {
  constexpr double kHalf = 900;
  json taps = json::array({Tap("Play"), Tap("InternationalCup")});
  Repeat(taps, "NextTeam", 5);
  for (const char* name : {"Next", "Next", "Next", "KickOff"}) taps.push_back(Tap(name));
  taps.push_back(Tap("SecondHalfButton", kHalf));
  taps.push_back(Tap("KickOff"));
  taps.push_back({{"t", 0.6}, {"set", "GameManager.playerTeamGoals=20"}});
  taps.push_back(Tap("FullTimeMenuButton", kHalf));
  Program run(TempDir("flow-cup-match"), {"--headless", "--autoplay", "--quick-half", "--dt", "0.1", "--seed", "5",
                                          "--menu-flow", "scenes", "--seconds", "900"},
              taps);
  run.Trace(1);  // the kick-off scene lasts a few frames at this frame time
  Result r = run.GoChecked();
  ASSERT_FALSE(r.dump.is_discarded());
  bool secondHalfKickOff = false;
  for (const json& line : r.trace)
    if (line["scene"] == "KickOffScene" && line["game"]["IsFirstHalf"] == false) secondHalfKickOff = true;
  EXPECT_TRUE(secondHalfKickOff);
  EXPECT_EQ(r.dump["scene"], "MatchesScene");
  const json& ints = r.dump["store"]["int"];
  EXPECT_EQ(ints.value("matchNumber", -1), 2);
  const int goals = ints.value("match1score1", -1);
  EXPECT_GE(goals, 20);
  std::string shown;
  for (const json& e : r.dump["ui"])
    if (e["name"] == "Match1Score") shown = e["text"];
  EXPECT_EQ(shown.rfind(std::to_string(goals) + " - ", 0), 0u) << shown;
  EXPECT_EQ(r.dump["listener"]["volume"], 1.0);
  EXPECT_TRUE(UnexpectedErrors(r.dump["log"]).empty()) << r.dump["log"].dump(1);
}

}  // namespace
