// The panel menu through the real program from start-up, driven only by taps
// on its buttons: a quick match between two chosen teams, and a whole cup of
// seven matches played by the autoplay bot to the closing screen.
#include <gtest/gtest.h>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

constexpr double kWait = 900;  // how long a tap may wait for its button (a half and its stoppages)

json Tap(const std::string& action, double wait = kWait) { return {{"t", 0.6}, {"tap", action}, {"wait", wait}}; }

void Repeat(json& events, const std::string& action, int times) {
  for (int k = 0; k < times; ++k) events.push_back(Tap(action));
}

const json* Object(const json& dump, const std::string& name) {
  for (const json& o : dump["objects"])
    if (o["name"] == name) return &o;
  return nullptr;
}

std::string Texture(const json* o) {
  if (!o) return "";
  for (const json& c : (*o)["components"])
    if (c["fields"].contains("texture")) return c["fields"]["texture"].get<std::string>();
  return "";
}

// Error lines other than the ones a run of this kind may log.
std::vector<std::string> UnexpectedErrors(const json& log) {
  std::vector<std::string> out;
  for (const std::string& e : Errors(log))
    if (e.find("ads:") == std::string::npos) out.push_back(e);
  return out;
}

TEST(MenuFlow, AQuickMatchChosenByTapsShowsTheChosenTeamsOnTheScoreboard) {
  json taps = json::array({Tap("play"), Tap("QuickGame")});
  Repeat(taps, "nextMyteam", 3);
  taps.push_back(Tap("NextteamSelection"));
  Repeat(taps, "nextOppteam", 6);
  taps.push_back(Tap("NextGame"));
  taps.push_back(Tap("kickoff"));
  taps.push_back(Tap("CloseAd"));  // the interstitial the kick-off shows
  Program run(TempDir("menu-quick"), {"--headless", "--seconds", "12"}, taps);
  Result r = run.GoChecked();
  ASSERT_FALSE(r.dump.is_discarded());
  EXPECT_EQ(r.dump["scene"], "MatchScene");
  EXPECT_EQ(r.dump["statics"]["Guimanager.team1"], 3);
  EXPECT_EQ(r.dump["statics"]["Guimanager.team2"], 7);
  EXPECT_EQ(r.dump["game"]["isQuickMatch"], true);
  EXPECT_EQ(Texture(Object(r.dump, "Team1FlagImage")), "flag/quick/3");
  EXPECT_EQ(Texture(Object(r.dump, "Team2FlagImage")), "flag/quick/7");
  EXPECT_TRUE(UnexpectedErrors(r.dump["log"]).empty()) << r.dump["log"].dump(1);
}

// Each match: the cup panel's PLAY and the kick-off; in the match a pause
// that gives the human side a lead no half can undo (so the run reaches the
// final whatever the bot's form), and the bot plays both halves, pressing
// 2ND HALF, the full-time MENU and the ads' close as a person would. The
// seventh win ends on the closing screen.
TEST(MenuFlow, AWholeCupOfSevenMatchesEndsOnTheClosingScreenInGreen) {
  json taps = json::array({Tap("play"), Tap("InternationalMatch")});
  Repeat(taps, "nextMyteam", 5);
  taps.push_back(Tap("NextteamSelection"));
  taps.push_back(Tap("GroupsSelected"));
  for (int match = 1; match <= 7; ++match) {
    taps.push_back(Tap("Tournmentkickoff"));
    taps.push_back(Tap("kickoff"));
    taps.push_back(Tap("buttons:pause"));
    taps.push_back({{"t", 0.6}, {"set", "GameManager.playerTeamGoals=20"}});
    taps.push_back(Tap("buttons:resume"));
  }
  Program run(TempDir("menu-cup"),
              {"--headless", "--autoplay", "--quick-half", "--dt", "0.1", "--seed", "5", "--seconds", "6000"}, taps);
  run.Trace(600);
  Result r = run.GoChecked();
  ASSERT_FALSE(r.dump.is_discarded());
  EXPECT_EQ(r.dump["scene"], "FinalCeleberation");
  const json& ints = r.dump["store"]["int"];
  EXPECT_EQ(ints.value("matchNumber", 0), 8);
  EXPECT_EQ(ints.value("HasPendingCup", -1), 0);
  EXPECT_EQ(ints.value("playerTeamIndex", -1), 5);
  for (int n = 1; n <= 7; ++n) EXPECT_GE(ints.value("match" + std::to_string(n) + "score1", -1), 20) << n;
  // The group-mates of team 5 first, in order.
  EXPECT_EQ(ints.value("match1TeamIndex", -1), 4);
  EXPECT_EQ(ints.value("match2TeamIndex", -1), 6);
  EXPECT_EQ(ints.value("match3TeamIndex", -1), 7);
  bool green = false;
  for (const json& e : r.dump["ui"])
    if (e["name"] == "FinalMessage") green = e["text"].get<std::string>().rfind("Congratulation", 0) == 0;
  EXPECT_TRUE(green);
  EXPECT_TRUE(UnexpectedErrors(r.dump["log"]).empty()) << r.dump["log"].dump(1);
}

}  // namespace
