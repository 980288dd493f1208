/*
 * Checks the match state shared through GameManager by three routes: direct writes to its fields,
 * text assignments handed to Apply, and the JSON that DumpSections writes for "game". The tests
 * change state by one route and read it back by another, so the routes must agree on names and
 * values. The last test does the same for the class-wide flags, which are looked up through
 * Statics instead of the dump. All this state outlives a single test, so the fixture resets the
 * Runtime around each one.
 */
#include "match/GameManager.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "match/InitGame.h"
#include "match/Manager.h"
#include "match/PauseController.h"
#include "match/PlayerPosition.h"
#include "menus/Guimanager.h"
#include "menus/TeamSelectionController.h"
#include "menus/TeamSelectionController2.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "players/Player.h"

namespace {
using nlohmann::json;
using platform::Statics::Apply;

class GameManagerTest : public ::testing::Test {
 protected:
  // Resetting here as well as in TearDown means a test does not depend on what ran earlier in the
  // same process.
  void SetUp() override {
    platform::Debug::SetEcho(false);
    platform::Runtime::Get().Reset();
  }
  void TearDown() override { platform::Runtime::Get().Reset(); }
};

// Compared as a whole object, so a field added to, dropped from or renamed in the dump fails the
// tests until this table follows. Its keys also serve as the list of names that must be settable.
const json kDefaults = {
    {"GameTime", 0},
    {"playerTeamName", "PlayerTeam"},
    {"playerTeamShortName", "PTM"},
    {"opponentTeamName", "OpponentTeam"},
    {"opponentTeamShortName", "OTM"},
    {"playerTeamFlag", nullptr},
    {"opponentTeamFlag", nullptr},
    {"playerTeamTexture", nullptr},
    {"opponentTeamTexture", nullptr},
    {"playerTeamGoals", 0},
    {"opponentTeamGoals", 0},
    {"IsGameReady", true},
    {"isTimeActive", true},
    {"IsFirstHalf", true},
    {"OpponentMadeFoul", false},
    {"PlayerMadeFoul", false},
    {"foulPosition", {0.0, 0.0, 0.0}},
    {"isQuickMatch", false},
    {"CurrentMatch", 0},
};

TEST_F(GameManagerTest, TwoCallersShareOneInstanceWithTheDefaults) {
  GameManager& first = GameManager::SharedObject();
  GameManager& second = GameManager::SharedObject();
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(GameManager::sharedObject, &first);
  EXPECT_EQ(platform::DumpSections::Write("game"), kDefaults);
}

// The instance is fetched anew for each access, and no reference is held across the Reset.
TEST_F(GameManagerTest, AWriteIsSeenByEveryCallerAndResetRestoresDefaults) {
  GameManager::SharedObject().playerTeamGoals = 3;
  GameManager::SharedObject().IsGameReady = false;
  EXPECT_EQ(GameManager::SharedObject().playerTeamGoals, 3);
  platform::Runtime::Get().Reset();
  EXPECT_EQ(platform::DumpSections::Write("game"), kDefaults);
}

TEST_F(GameManagerTest, EveryFieldIsSettableByName) {
  struct Case {
    const char* assignment;
    const char* field;
    json expected;
  };
  // The cases run on one instance without a reset between them, so each checks only its own field.
  // They cover 0 read as false, a space kept inside a name, a negative count, and three
  // comma-separated numbers becoming a vector.
  const Case cases[] = {
      {"GameManager.GameTime=2701", "GameTime", 2701},
      {"GameManager.IsGameReady=false", "IsGameReady", false},
      {"GameManager.isTimeActive=0", "isTimeActive", false},
      {"GameManager.isQuickMatch=true", "isQuickMatch", true},
      {"GameManager.playerTeamName=Ivory Coast", "playerTeamName", "Ivory Coast"},
      {"GameManager.opponentTeamFlag=flag_bra", "opponentTeamFlag", "flag_bra"},
      {"GameManager.foulPosition=12.5,0,-37.5", "foulPosition", {12.5, 0.0, -37.5}},
      {"GameManager.CurrentMatch=-4", "CurrentMatch", -4},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_TRUE(Apply(c.assignment, &error)) << c.assignment << ": " << error;
    EXPECT_EQ(platform::DumpSections::Write("game")[c.field], c.expected) << c.assignment;
  }
  // Every field of the dump can be named by --set, and none shows under "statics".
  for (auto& [name, value] : kDefaults.items()) {
    const platform::Settable* s = platform::Statics::Find("GameManager." + name);
    // Stops the test on an unknown name, since the next line dereferences the pointer.
    ASSERT_NE(s, nullptr) << name;
    EXPECT_FALSE(s->classFlag) << name;
  }
}

TEST_F(GameManagerTest, AValueOfTheWrongKindIsRefusedAndChangesNothing) {
  // Not a number, too large for a 32-bit int, not an accepted boolean word, then vectors with too
  // few, too many and non-numeric parts.
  const char* bad[] = {"GameManager.GameTime=ten", "GameManager.GameTime=99999999999",
                       "GameManager.IsGameReady=yes", "GameManager.foulPosition=1,2",
                       "GameManager.foulPosition=1,2,3,4", "GameManager.foulPosition=a,b,c"};
  for (const char* assignment : bad) {
    std::string error;
    EXPECT_FALSE(Apply(assignment, &error)) << assignment;
    EXPECT_FALSE(error.empty()) << assignment;
  }
  // One comparison after the loop is enough: nothing resets in between, so a partial write, such
  // as 1,2 reaching foulPosition, would still show here.
  EXPECT_EQ(platform::DumpSections::Write("game"), kDefaults);
}

TEST_F(GameManagerTest, ClassWideFlagsShowUnderStaticsAndResetToDefaults) {
  const json flagDefaults = {
      {"Player.noControls", false},
      {"InitGame.matchcomplete", false},
      {"InitGame.halfComplete", false},
      {"PlayerPosition.PlayerTurn", true},
      {"Manager.pause", false},
      {"Manager.ismatchscene", false},
      {"PauseController.isPaused", false},
      {"Guimanager.team1", 0},
      {"Guimanager.team2", 0},
      {"TeamSelectionController.teamIndex", 0},
      {"TeamSelectionController2.teamIndex", 0},
  };
  for (auto& [name, value] : flagDefaults.items()) {
    const platform::Settable* s = platform::Statics::Find(name);
    ASSERT_NE(s, nullptr) << name;
    EXPECT_TRUE(s->classFlag) << name;
    EXPECT_EQ(s->get(), value) << name;
  }

  // The error pointer may be null when the caller does not want the text.
  ASSERT_TRUE(Apply("Player.noControls=true", nullptr));
  ASSERT_TRUE(Apply("PlayerPosition.PlayerTurn=false", nullptr));
  ASSERT_TRUE(Apply("TeamSelectionController2.teamIndex=31", nullptr));
  // Read from the C++ variables themselves, to show that the assignment reached them.
  EXPECT_TRUE(Player::noControls);
  EXPECT_FALSE(PlayerPosition::PlayerTurn);
  EXPECT_EQ(TeamSelectionController2::teamIndex, 31);

  // These two are written directly, the three above by name; Reset has to restore both kinds.
  // PlayerTurn must return to true, so clearing everything to zero would not pass.
  InitGame::halfComplete = true;
  Guimanager::team2 = 51;
  platform::Runtime::Get().Reset();
  for (auto& [name, value] : flagDefaults.items()) EXPECT_EQ(platform::Statics::Find(name)->get(), value) << name;
}

}  // namespace
