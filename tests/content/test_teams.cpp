/*
 * Checks the team data: the repo's file holds the expected teams, ParseTeams names the field it
 * refuses, and ResolveSides picks two different teams. The refusal cases need no file, as they
 * alter JSON built in code.
 */
#include <gtest/gtest.h>

#include "TeamsFixture.h"
#include "content/ArtCatalog.h"
#include "content/Palette.h"

namespace content {
namespace {
using nlohmann::json;

// Each call parses a new copy, so what one case spoils does not reach the next.
json OneTeam() {
  return json::parse(R"({"name": "Testland", "short": "TST",
    "flag": {"base": "#FFFFFF", "layers": [{"type": "disc", "color": "#FF0000", "x": 0.5, "y": 0.5, "r": 0.3}]},
    "kit": {"shirt": "#FF0000", "shorts": "#FFFFFF", "socks": "#FF0000", "keeper": "#00FF00"}})");
}

TEST(TeamData, TheRepoFileHasEveryTeamTheMenusIndex) {
  const TeamBook& b = testing::RepoTeams();
  EXPECT_EQ(b.quick.size(), 52u);
  EXPECT_EQ(b.cup.size(), 32u);
  const Team& arg = testing::QuickTeam("Argentina");
  EXPECT_EQ(arg.code, "ARG");
  EXPECT_EQ(arg.kit.pattern, ShirtPattern::VStripes);
  EXPECT_EQ(ToHex(arg.kit.shirt), "#75AADB");
}

TEST(TeamData, BadEntriesAreRefusedNamingTheField) {
  struct Case {
    const char* what;
    std::function<void(json&)> spoil;
    const char* field;
  };
  const Case cases[] = {
      {"bad colour", [](json& t) { t["kit"]["shirt"] = "red"; }, "quick[0].kit.shirt"},
      {"unknown key", [](json& t) { t["motto"] = "x"; }, "quick[0].motto"},
      {"unknown shape", [](json& t) { t["flag"]["layers"][0]["type"] = "blob"; }, "quick[0].flag.layers[0].type"},
      {"radius out of range", [](json& t) { t["flag"]["layers"][0]["r"] = 2; }, "quick[0].flag.layers[0].r"},
      {"lower-case code", [](json& t) { t["short"] = "tst"; }, "quick[0].short"},
      {"missing kit", [](json& t) { t.erase("kit"); }, "quick[0].kit"},
  };
  for (const Case& c : cases) {
    json team = OneTeam();
    c.spoil(team);
    // The braces round team make an array of one, hence the quick[0] in the expected paths.
    json doc = {{"quick", {team}}, {"cup", {OneTeam()}}};
    std::string error;
    EXPECT_FALSE(ParseTeams(doc, "teams.json", &error)) << c.what;
    EXPECT_NE(error.find("teams.json: "), std::string::npos) << error;
    EXPECT_NE(error.find(c.field), std::string::npos) << c.what << ": " << error;
  }
  std::string error;
  // The second of the two equal entries is the one blamed. The empty cup is spelled json::array()
  // because bare braces would make it null.
  json twice = {{"quick", {OneTeam(), OneTeam()}}, {"cup", json::array()}};
  EXPECT_FALSE(ParseTeams(twice, "teams.json", &error));
  EXPECT_NE(error.find("quick[1].name"), std::string::npos) << error;
}

TEST(TeamData, MatchSidesNeverDressBothTeamsAlike) {
  SetTeamsForTesting(testing::RepoTeams());
  struct Case {
    int team1, team2;
    bool cup;
    int home, away;
  };
  // Equal picks move the away side on by one. With 52 quick teams, 51 is followed by 0, and with
  // 32 cup teams so is 31.
  const Case cases[] = {
      {0, 0, false, 0, 1},    // the menus' defaults: the computer side takes the next team
      {5, 9, false, 5, 9},
      {51, 51, false, 51, 0},  // wraps round
      {31, 31, true, 31, 0},
      {-3, 99, false, 0, 1},  // out of range falls back to team 0, then differs
  };
  for (const Case& c : cases) {
    MatchSides s = ResolveSides(c.team1, c.team2, c.cup);
    EXPECT_EQ(s.home, c.home) << c.team1 << "," << c.team2;
    EXPECT_EQ(s.away, c.away) << c.team1 << "," << c.team2;
    EXPECT_NE(s.homeTeam().name, s.awayTeam().name);
  }
  // The checks above are not fatal, so the override is removed even after a failed case.
  SetTeamsForTesting(std::nullopt);
}

}  // namespace
}  // namespace content
