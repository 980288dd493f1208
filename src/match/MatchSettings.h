#pragma once
// The player's two match settings: how hard the computer side plays and how
// long a half lasts. Kept in the settings store ("difficulty",
// "halfSeconds"); `--difficulty` and `--half-minutes` override them for one
// run without storing them. Each match scene reads them when it loads.
#include <array>
#include <string>

enum class Difficulty { Easy, Normal, Hard };

// One level: factors on the game's own values, which are Normal's (all 1).
struct DifficultyScale {
  Difficulty level = Difficulty::Normal;
  const char* name = "normal";  // stored and on the command line
  float runSpeed = 1;           // the computer field players' running speed
  float reaction = 1;           // their waits: before pressing, and holding a tackled ball before a pass or shot
  float diveSpeed = 1;          // the computer keeper's sideways dive
  float keeperReach = 1;        // how near a shot must come before he reacts, and how far he catches
  float tackleReach = 1;        // the human side's tackle distance
};

extern const std::array<DifficultyScale, 3> kDifficulties;

struct HalfLength {
  int seconds = 270;           // of play, for the clock's 45:00
  const char* option = "4.5";  // `--half-minutes`
};

inline constexpr int kDefaultHalfSeconds = 270;
extern const std::array<HalfLength, 3> kHalfLengths;

namespace match_settings {

// The run's level and its factors: the override, else the store.
const DifficultyScale& Scale();
Difficulty CurrentDifficulty();
void SetDifficulty(Difficulty level);                            // stored; ends the run's override
const DifficultyScale* FindDifficulty(const std::string& name);  // null: no such level

// Seconds of play in a half: the override, else the store.
const HalfLength& CurrentHalf();
void SetHalfSeconds(int seconds);  // stored, ending the override; a length not offered stores the default
const HalfLength* FindHalfOption(const std::string& minutes);  // by `--half-minutes` text; null: none

// The run's overrides from the command line; empty: the store decides.
void SetOverrides(const std::string& difficulty, const std::string& halfMinutes);

}  // namespace match_settings
