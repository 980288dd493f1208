// The persisted format: key names, what absent keys read, flags, built keys
// and the guards for indices taken from the store.
#include "menus/SavedKeys.h"

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"

namespace {
using namespace SavedKeys;

// The reset before each test makes the absent-key checks possible, and the one after it keeps
// these values from later tests.
class SavedKeysTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::Runtime::Get().Reset(); }
  void TearDown() override { platform::Runtime::Get().Reset(); }
};

TEST_F(SavedKeysTest, KeysAreSpelledAsTheStoredFormatHasThem) {
  // A misspelt key silently loses a player's progress and settings.
  const std::pair<std::string, std::string> names[] = {
      {jtsounds.name, "jtsounds"},   {isMusicOn.name, "isMusicOn"},   {isSFXOn.name, "isSFXOn"},
      {Sound.name, "Sound"},         {Music.name, "Music"},           {HasPendingCup.name, "HasPendingCup"},
      {matchNumber.name, "matchNumber"}, {playerTeamIndex.name, "playerTeamIndex"}, {message.name, "message"},
      {lost.name, "lost"},           {Levelno.name, "Levelno"},       {TotalCash.name, "TotalCash"},
      {Removeads.name, "Removeads"},
  };
  // The expected names are spelled out as literals, so changing a key in SavedKeys fails here
  // instead of moving with it.
  for (auto& [actual, expected] : names) EXPECT_EQ(actual, expected);
}

TEST_F(SavedKeysTest, BuiltKeys) {
  // The last digit is the side, 1 for the player and 2 for the opponent; the digit after "match"
  // counts from 1.
  EXPECT_EQ(MatchScoreKey(1, Side::Player).name, "match1score1");
  EXPECT_EQ(MatchScoreKey(3, Side::Opponent).name, "match3score2");
  EXPECT_EQ(MatchScoreKey(7, Side::Player).name, "match7score1");
  EXPECT_EQ(MatchTeamIndexKey(1).name, "match1TeamIndex");
  EXPECT_EQ(MatchTeamIndexKey(7).name, "match7TeamIndex");
  EXPECT_EQ(MatchStatsKept(2).name, "match2stats");
  EXPECT_EQ(MatchStatKey(4, "shots", Side::Opponent).name, "match4shots2");
  EXPECT_EQ(MatchStatKey(7, "possession", Side::Player).name, "match7possession1");
}

TEST_F(SavedKeysTest, AbsentKeysReadZeroOrEmptyAndOnlyOneIsOn) {
  EXPECT_EQ(matchNumber.Get(), 0);
  EXPECT_EQ(MatchTeamIndexKey(4).Get(), 0);
  EXPECT_EQ(message.Get(), "");
  EXPECT_FALSE(Sound.IsOn());
  for (int stored : {2, -1, 0}) {
    // Set could not write these, as it turns a bool into 1 or 0, so the value goes in through the
    // store.
    Store().SetInt("Sound", stored);
    EXPECT_FALSE(Sound.IsOn()) << stored;
  }
  Sound.Set(true);
  EXPECT_EQ(Sound.Get(), 1);
  EXPECT_TRUE(Sound.IsOn());
  Sound.Set(false);
  EXPECT_EQ(Sound.Get(), 0);
}

TEST_F(SavedKeysTest, ValuesRoundTripThroughTheStore) {
  MatchScoreKey(2, Side::Opponent).Set(kNotPlayed);
  message.Set(kCupLostMessage);
  // Read by its literal key from the platform's own store, which checks the key and the value
  // together: kNotPlayed is -1, which an absent score, reading 0, cannot be mistaken for.
  EXPECT_EQ(platform::SettingsStore::Current().GetInt("match2score2"), -1);
  EXPECT_EQ(platform::SettingsStore::Current().GetString("message"), "Sorry!\nYou loose the International Cup.");
}

TEST_F(SavedKeysTest, StoredIndicesAreGuardedBeforeIndexing) {
  struct Case {
    int stored, team, match;
  };
  // The two guards differ. A team outside 0 to 31 becomes 0, so 32 gives 0 and not 31. A match
  // number is moved to the nearer end of 1 to 7, so 0 gives 1 and 32 gives 7.
  const Case cases[] = {{0, 0, 1}, {5, 5, 5}, {31, 31, 7}, {32, 0, 7}, {8, 8, 7}, {-1, 0, 1}, {INT32_MAX, 0, 7}};
  for (const Case& c : cases) {
    EXPECT_EQ(CupTeamIndex(c.stored), c.team) << c.stored;
    EXPECT_EQ(CupMatchNumber(c.stored), c.match) << c.stored;
  }
}

}  // namespace
