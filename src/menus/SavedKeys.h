#pragma once
// Everything the game keeps between launches, in the settings store. This is
// the one place a key is spelled: every reader and writer goes through the
// constants below.
//
// An int key never written reads 0, a string key "". No reader passes any
// other default. Flags hold 0 or 1 and only 1 counts as on.
#include <string>

#include "platform/store/SettingsStore.h"

namespace SavedKeys {

inline platform::SettingsStore& Store() { return platform::SettingsStore::Current(); }
// Writes every pending change to disk.
inline bool Flush() { return Store().Flush(); }

struct IntKey {
  std::string name;
  int Get() const { return Store().GetInt(name); }
  void Set(int value) const { Store().SetInt(name, value); }
};

// 0 or 1; any value but 1 reads as off.
struct FlagKey {
  std::string name;
  bool IsOn() const { return Store().GetInt(name) == 1; }
  int Get() const { return Store().GetInt(name); }
  void Set(bool on) const { Store().SetInt(name, on ? 1 : 0); }
};

struct StringKey {
  std::string name;
  std::string Get() const { return Store().GetString(name); }
  void Set(const std::string& value) const { Store().SetString(name, value); }
};

// The audio service's switches; "jtsounds" marks that they were initialised.
inline const FlagKey jtsounds{"jtsounds"};
inline const FlagKey isMusicOn{"isMusicOn"};
inline const FlagKey isSFXOn{"isSFXOn"};

// The panel-based main menu's own pair: 1 = all audio paused, 1 = its music object off.
inline const FlagKey Sound{"Sound"};
inline const FlagKey Music{"Music"};

// The way into a match: "scenes" for one scene per step, anything else the panel menu.
inline const StringKey menuFlow{"menuFlow"};

// The match settings of the settings panel: "easy", "normal" or "hard"
// (anything else reads as normal), and the seconds of play in a half: 120,
// 270 or 540 (anything else reads as 270).
inline const StringKey difficulty{"difficulty"};
inline const IntKey halfSeconds{"halfSeconds"};

// The cup under way: its schedule and results are valid and are resumed.
inline const FlagKey HasPendingCup{"HasPendingCup"};
// Number of the next cup match: 1..7, 8 once the final is won.
inline const IntKey matchNumber{"matchNumber"};
// The player's cup team index (scene-based menus only).
inline const IntKey playerTeamIndex{"playerTeamIndex"};
// The cup's closing text.
inline const StringKey message{"message"};
// 1 after a lost cup, 0 after every first half.
inline const FlagKey lost{"lost"};
// Count of advancing cup results, reported with analytics events.
inline const IntKey Levelno{"Levelno"};
// Reward balance from rewarded ads.
inline const IntKey TotalCash{"TotalCash"};
// 1 = no ads of the first network.
inline const FlagKey Removeads{"Removeads"};

// The values "message" takes.
inline constexpr const char* kCupWonMessage = "Congratulation!\nYou won the International Cup.";
inline constexpr const char* kCupLostMessage = "Sorry!\nYou loose the International Cup.";

// Cup shape: seven matches (three in the group, four knockouts), 32 teams.
inline constexpr int kCupMatches = 7;
inline constexpr int kCupTeams = 32;
inline constexpr int kNotPlayed = -1;  // a score key of a match not played yet

// Sides of a score key.
enum class Side { Player = 1, Opponent = 2 };

// "match" + n + "score1" (player's goals) or "score2" (opponent's), n = 1..7.
inline IntKey MatchScoreKey(int match, Side side) {
  return {"match" + std::to_string(match) + "score" + std::to_string(static_cast<int>(side))};
}
// "match" + n + "TeamIndex": the cup team index of match n's opponent.
inline IntKey MatchTeamIndexKey(int match) { return {"match" + std::to_string(match) + "TeamIndex"}; }
// "match" + n + "stats": 1 once match n's statistics are kept beside its score
// (a match played before they were kept has none).
inline FlagKey MatchStatsKept(int match) { return {"match" + std::to_string(match) + "stats"}; }
// "match" + n + stat + "1" (player's side) or "2" (opponent's), the stats being
// "possession" (percent), "shots", "onTarget", "saves", "passes" (completed),
// "throwIns", "goalKicks".
inline IntKey MatchStatKey(int match, const std::string& stat, Side side) {
  return {"match" + std::to_string(match) + stat + std::to_string(static_cast<int>(side))};
}

// A stored cup team index made safe to index the 32-entry cup arrays: the
// store is not validated, so an edited or stale value falls back to team 0.
inline int CupTeamIndex(int stored) { return stored >= 0 && stored < kCupTeams ? stored : 0; }
// A stored match number made safe to index the seven matches (1..7); 8 and
// anything above it read as the final, anything below 1 as the first match.
inline int CupMatchNumber(int stored) { return stored < 1 ? 1 : stored > kCupMatches ? kCupMatches : stored; }

}  // namespace SavedKeys
