// The match scene's throw-in wiring: every field player that may hand over
// has its handler, switched off, with its own hand; the computer's four are
// all midfielders; both touchlines watch for the ball.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/MatchSceneLayout.h"
#include "content/UiArt.h"

namespace {
using nlohmann::json;

// Below a footballer's root, where the model's left hand holds the ball.
constexpr const char* kHand = "/Hips/Spine/UpperArm.L/LowerArm.L/Hand.L/LeftHand";

// Indexes the overlay's attached components by object name and then by component type, so each
// test can ask for one directly.
class ThrowInOverlay : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running on an empty index. The parse is told not
  // to throw, so broken JSON arrives as a discarded value and is caught by the check.
  void SetUp() override {
    std::ifstream in(std::string(PITCHSIDE_SOURCE_DIR) + "/assets/scenes/MatchScene.throwins.json");
    ASSERT_TRUE(in);
    json doc = json::parse(in, nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    for (const json& a : doc["attach"])
      for (const json& c : a["components"]) attached[a["object"].get<std::string>()][c["type"].get<std::string>()] = c;
  }
  // Returns null when the object or the type is absent. The pointer leads into the map, so it is
  // good for as long as the fixture lives.
  const json* Attached(const std::string& object, const std::string& type) const {
    auto o = attached.find(object);
    if (o == attached.end()) return nullptr;
    auto c = o->second.find(type);
    return c == o->second.end() ? nullptr : &c->second;
  }
  std::map<std::string, std::map<std::string, json>> attached;
};

TEST_F(ThrowInOverlay, EveryHumanFieldPlayerHasItsHandler) {
  for (const content::FieldPlayerPlan& p : content::HumanFieldPlayers()) {
    const json* h = Attached(p.name, "PlayerFoulHandler");
    ASSERT_NE(h, nullptr) << p.name;
    // Off at the start, because the field behaviour plays until a throw-in pends and then hands
    // over.
    EXPECT_EQ((*h)["enabled"], false) << p.name;
    const json& f = (*h)["fields"];
    // The path starts at the player's own root, so an entry copied from another player with its
    // hand left in fails here.
    EXPECT_EQ(f["LeftHand"], std::string(p.name) + kHand);
    EXPECT_EQ(f["passButton"], content::UiIds::Pass);
    EXPECT_EQ(f["passButtonSel"], content::UiIds::PassPressed);
    EXPECT_EQ(f["foulWall1"], "foulWall1");
    EXPECT_EQ(f["foulWall2"], "foulWall2");
  }
}

TEST_F(ThrowInOverlay, TheComputersFourAreItsMidfielders) {
  std::vector<std::string> midfielders;
  int i = 0;
  for (const content::FieldPlayerPlan& p : content::ComputerFieldPlayers()) {
    // The number counts through the whole list, not per tag: a midfielder in third place is
    // "AIMidfiielder3" even if the two before it have other tags.
    const std::string id = std::string(p.tag) + std::to_string(++i);  // as the layout names them
    if (std::string(p.tag) == "AIMidfiielder") midfielders.push_back(id);
    else EXPECT_EQ(Attached(id, "OpponentFoulHandler"), nullptr) << id;
  }
  // Fatal, because the loop below reads midfielders[0] to midfielders[3].
  ASSERT_EQ(midfielders.size(), 4u);
  for (const std::string& id : midfielders) {
    const json* h = Attached(id, "OpponentFoulHandler");
    ASSERT_NE(h, nullptr) << id;
    EXPECT_EQ((*h)["enabled"], false) << id;
    const json& f = (*h)["fields"];
    EXPECT_EQ(f["LeftHand"], id + kHand);
    // All four handlers list the same players in the same order, themselves included, so they
    // agree on who is player1.
    for (int k = 0; k < 4; ++k) EXPECT_EQ(f["player" + std::to_string(k + 1)], midfielders[k]) << id;
  }
}

// Each line needs its own trigger; with one missing, the ball could cross on that side without a
// throw-in.
TEST_F(ThrowInOverlay, BothTouchlinesWatchForTheBall) {
  EXPECT_NE(Attached("TouchlineTriggerNorth", "FoulTriggerController"), nullptr);
  EXPECT_NE(Attached("TouchlineTriggerSouth", "FoulTriggerController"), nullptr);
}

}  // namespace
