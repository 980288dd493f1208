// A throw-in in the real match scene, through the real program: a computer
// midfielder wins a loose ball, the ball then rolls over the far touchline,
// the human side's first player takes it in its hand and throws it back in
// on the pass button, and open play resumes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

// The pass button's middle on the headless 1280 x 720 screen, in the
// platform's bottom-left pixels.
constexpr double kButtonX = 1173, kButtonY = 253;

// Play on; a loose ball next to the computer's midfielder, who wins it; play
// stopped for a moment so that it lets go (the ball remembers it), and the
// ball sent over the far touchline at x = 5; play on again. Then the pass
// button, pressed and released.
json Script() {
  return json::array({
      {{"t", 0.05}, {"set", "GameManager.IsGameReady=true"}},
      {{"t", 0.1}, {"place", "Ball"}, {"at", {13, 0.16, 9}}},
      {{"t", 2.0}, {"set", "GameManager.IsGameReady=false"}},
      {{"t", 2.1}, {"place", "Ball"}, {"at", {5, 0.16, 35.5}}},
      {{"t", 2.1}, {"push", "Ball"}, {"velocity", {0, 0, 8}}},
      {{"t", 2.6}, {"set", "GameManager.IsGameReady=true"}},
      {{"t", 3.5}, {"touch", "began"}, {"id", 1}, {"x", kButtonX}, {"y", kButtonY}},
      {{"t", 3.6}, {"touch", "ended"}, {"id", 1}, {"x", kButtonX}, {"y", kButtonY}},
  });
}

class ThrowInInTheMatch : public ::testing::Test {
 protected:
  // Runs the script for `seconds`; the dump, and the trace's lines in `trace`.
  static json Run(float seconds, std::vector<json>* trace = nullptr) {
    Program run(TempDir("throwins"),
                {"--headless", "--scene", "MatchScene", "--seed", "7", "--seconds", std::to_string(seconds)}, Script());
    Result r = run.Trace(1).GoChecked();
    if (trace) trace->insert(trace->end(), r.trace.begin(), r.trace.end());
    return r.dump;
  }

  static const json* Object(const json& dump, const std::string& name) {
    for (const json& o : dump["objects"])
      if (o["name"] == name) return &o;
    return nullptr;
  }
  static const json* Component(const json& object, const std::string& type) {
    for (const json& c : object["components"])
      if (c["type"] == type) return &c;
    return nullptr;
  }
  static void ExpectNear(const json& v, std::vector<double> expected, double tolerance) {
    ASSERT_TRUE(v.is_array() && v.size() == expected.size()) << v;
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(v[i].get<double>(), expected[i], tolerance) << v;
  }
};

TEST_F(ThrowInInTheMatch, OffAComputerPlayerTheHumanSideHoldsTheBallOnTheLine) {
  std::vector<json> trace;
  const json dump = Run(3.3f, &trace);
  ASSERT_TRUE(dump.contains("game") && dump.contains("ball"));

  // Last touched by the computer's midfielder as it crossed.
  const json* before = nullptr;
  for (const json& line : trace) {
    if (line["game"]["OpponentMadeFoul"] == true) break;
    before = &line;
  }
  ASSERT_NE(before, nullptr);
  EXPECT_EQ((*before)["ball"]["lastOwnerTag"], "AIMidfiielder");
  EXPECT_GT((*before)["ball"]["position"][2].get<double>(), 36);

  EXPECT_EQ(dump["game"]["OpponentMadeFoul"], true);
  EXPECT_EQ(dump["game"]["PlayerMadeFoul"], false);
  ExpectNear(dump["game"]["foulPosition"], {5, 0, 37.5}, 0.01);

  // The side's first player stands on the spot with the ball in its hand,
  // its throw-in handler in charge.
  EXPECT_EQ(dump["ball"]["owner"], "LeftHand");
  const json* thrower = Object(dump, "HomeAttackerLeft");
  ASSERT_NE(thrower, nullptr);
  ExpectNear((*thrower)["position"], {5, 0, 37.5}, 0.01);
  // Held up in the hand of the throw's pose, which runs headless as well.
  EXPECT_NEAR(dump["ball"]["position"][0].get<double>(), 5, 0.5);
  EXPECT_NEAR(dump["ball"]["position"][2].get<double>(), 37.5, 0.8);
  EXPECT_GT(dump["ball"]["position"][1].get<double>(), 1.5) << "not over the thrower's head";
  const json* field = Component(*thrower, "Player");
  const json* handler = Component(*thrower, "PlayerFoulHandler");
  ASSERT_TRUE(field && handler);
  EXPECT_EQ((*field)["enabled"], false);
  EXPECT_EQ((*handler)["enabled"], true);
  EXPECT_EQ((*handler)["fields"]["throwing"], false);

  // The computer's midfielders have handed over too.
  int midfielders = 0;
  for (const json& o : dump["objects"]) {
    const json* ai = Component(o, "AI_MidfielderScript");
    const json* h = Component(o, "OpponentFoulHandler");
    if (!ai) continue;
    ++midfielders;
    ASSERT_NE(h, nullptr);
    EXPECT_EQ((*ai)["enabled"], false);
    EXPECT_EQ((*h)["enabled"], true);
  }
  EXPECT_EQ(midfielders, 4);

  // The pass button, where the open-play one sits.
  bool drawn = false;
  for (const json& g : dump["gui"])
    if (g["texture"] == "ui/pass") {
      drawn = true;
      ExpectNear(g["rect"], {1111.25, 405, 123.75, 123.75}, 0.01);
    }
  EXPECT_TRUE(drawn);
}

TEST_F(ThrowInInTheMatch, ThePassButtonThrowsItBackIntoThePitch) {
  std::vector<json> trace;
  const json dump = Run(5, &trace);
  ASSERT_TRUE(dump.contains("game") && dump.contains("ball"));

  // The ball left the hand about 0.56 s after the release at 3.6 s, into the
  // pitch at 15 units per second.
  const json* thrown = nullptr;
  for (const json& line : trace)
    if (line["time"].get<double>() > 3.5 && line["ball"]["owner"].is_null()) {
      thrown = &line;
      break;
    }
  ASSERT_NE(thrown, nullptr);
  EXPECT_NEAR((*thrown)["time"].get<double>(), 4.16, 0.03);
  // One throw-in, the human side's; a throw is not a pass.
  EXPECT_EQ(dump["stats"]["throwIns"], json({{"human", 1}, {"computer", 0}}));
  EXPECT_EQ(dump["stats"]["passes"], json({{"human", 0}, {"computer", 0}}));
  const json& v = (*thrown)["ball"]["velocity"];
  const double speed = std::sqrt(v[0].get<double>() * v[0].get<double>() + v[1].get<double>() * v[1].get<double>() +
                                 v[2].get<double>() * v[2].get<double>());
  EXPECT_NEAR(speed, 15, 0.5);
  EXPECT_LT(v[2].get<double>(), -14);

  EXPECT_EQ(dump["game"]["OpponentMadeFoul"], false);
  EXPECT_EQ(dump["game"]["PlayerMadeFoul"], false);
  EXPECT_LT(dump["ball"]["position"][2].get<double>(), 33);
  // The human side threw last: a ball straight out again is the computer's throw.
  EXPECT_EQ(dump["ball"]["lastOwnerTag"], "Player");

  // Open play again on both sides.
  for (const json& o : dump["objects"]) {
    if (const json* h = Component(o, "PlayerFoulHandler")) {
      EXPECT_EQ((*h)["enabled"], false) << o["name"];
      EXPECT_EQ((*Component(o, "Player"))["enabled"], true) << o["name"];
    }
    if (const json* h = Component(o, "OpponentFoulHandler")) {
      EXPECT_EQ((*h)["enabled"], false);
      EXPECT_EQ((*Component(o, "AI_MidfielderScript"))["enabled"], true);
    }
  }
  // The throw-in's clips and components load and play without complaint.
  for (const json& line : dump["log"]) {
    if (line["level"] != "error") continue;
    const std::string text = line["text"];
    for (const char* word : {"saque_banda", "FoulHandler", "FoulTriggerController"})
      EXPECT_EQ(text.find(word), std::string::npos) << text;
  }
}

}  // namespace
