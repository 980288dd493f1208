// The ad service through the real program: the menu's kick-off behind an
// interstitial closed by a tap, and the match's pause showing the second
// network's ad when the first has none.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

// From the start-up scene to the kick-off panel's button, then `more`.
json MenuToKickOff(json more) {
  json in = json::array({{{"t", 1.0}, {"tap", "play"}},
                         {{"t", 1.2}, {"tap", "QuickGame"}},
                         {{"t", 1.4}, {"tap", "NextteamSelection"}},
                         {{"t", 1.6}, {"tap", "NextGame"}},
                         {{"t", 2.0}, {"tap", "kickoff"}}});
  for (auto& e : more) in.push_back(e);
  return in;
}

int Logged(const json& dump, const std::string& text) {
  int n = 0;
  for (const json& line : dump["log"]) n += line["text"] == text;
  return n;
}

// The first trace line in `scene`.
const json* FirstIn(const std::vector<json>& trace, const std::string& scene) {
  for (const json& line : trace)
    if (line.value("scene", "") == scene) return &line;
  return nullptr;
}

TEST(AdsInTheGame, TheKickOffWaitsBehindTheInterstitialUntilItsCloseIsTapped) {
  Program p(TempDir("ads-kickoff"), {"--headless", "--seconds", "6"},
            MenuToKickOff({{{"t", 3.0}, {"tap", "CloseAd"}}}));
  p.Trace(3);
  Result r = p.GoChecked();
  EXPECT_EQ(r.dump["scene"], "MatchScene");
  EXPECT_EQ(Logged(r.dump, "Showing interstitial ad."), 1);
  EXPECT_EQ(Logged(r.dump, "Interstitial ad full screen content closed."), 1);
  EXPECT_EQ(r.dump["ads"]["fullScreen"], false);
  EXPECT_TRUE(Errors(r.dump["log"]).empty()) << Errors(r.dump["log"]).front();
  // The match's second of delay ran only once the ad had gone.
  const json* first = FirstIn(r.trace, "MatchScene");
  ASSERT_NE(first, nullptr);
  EXPECT_GT((*first)["realtime"].get<double>(), 3.9);
  EXPECT_LT((*first)["time"].get<double>(), (*first)["realtime"].get<double>() - 0.9);
}

TEST(AdsInTheGame, APauseWithoutAFirstNetworkAdShowsTheSecondNetworks) {
  Program p(TempDir("ads-pause"), {"--headless", "--seconds", "8"},
            MenuToKickOff({{{"t", 5.0}, {"tap", "buttons:pause"}}, {{"t", 6.0}, {"tap", "CloseAd"}}}));
  std::ofstream(p.dir() / "data" / "settings.json") << R"({"int": {"Removeads": 1}, "string": {}})";
  Result r = p.GoChecked();
  EXPECT_EQ(r.dump["scene"], "MatchScene");
  EXPECT_EQ(Logged(r.dump, "Loading interstitial ad."), 0);
  EXPECT_EQ(Logged(r.dump, "Orvane Ads Int Ad Completed"), 1);
  // The menu's kick-off and the pause each found no first-network ad; nothing else went wrong.
  EXPECT_EQ(Errors(r.dump["log"]),
            (std::vector<std::string>{"Interstitial ad is not ready yet.", "Interstitial ad is not ready yet."}));
  EXPECT_EQ(r.dump["timeScale"], 0) << "the HUD's pause is what the ad gives back";
  EXPECT_EQ(r.dump["statics"]["AdsManager.OpenAppPause"], false);
}

TEST(AdsInTheGame, NoAdsAnswerLeavesTheGamePlaying) {
  for (const char* answer : {"nofill", "fail", "null"}) {
    Program p(TempDir(std::string("ads-") + answer), {"--headless", "--seconds", "5", "--ads", answer},
              MenuToKickOff({}));
    Result r = p.GoChecked();
    EXPECT_EQ(r.dump["scene"], "MatchScene") << answer;
  }
}

}  // namespace
