/*
 * Works out the difficulty and half length in force from two sources: an override text held for
 * the run, and the settings store when that text is empty. Lookups search the two tables here and
 * hand out pointers or references into them, and a value that matches no row falls back to the
 * middle one. During static initialisation a lambda also registers the command-line options, whose
 * checks use the same lookups that later read the accepted text.
 */
#include "match/MatchSettings.h"

#include "menus/SavedKeys.h"
#include "platform/app/App.h"
#include "platform/core/Statics.h"

namespace platform {
// Weak declarations: in a program that links no definition their addresses are null, which the
// registration tests before it calls them.
void RegisterAppModule(AppModule module) __attribute__((weak));
void AddOption(AddedOption option) __attribute__((weak));
}  // namespace platform

// The levels side by side; Normal is the game as tuned. Measured with
// tools/match-stats (README's match statistics).
const std::array<DifficultyScale, 3> kDifficulties{{
    // level, name; run speed, reaction, dive speed, keeper reach, tackle reach
    {Difficulty::Easy, "easy", 0.9f, 1.4f, 0.8f, 0.85f, 1.2f},
    {Difficulty::Normal, "normal", 1, 1, 1, 1, 1},
    {Difficulty::Hard, "hard", 1.12f, 0.6f, 1.5f, 1.2f, 0.8f},
}};

const std::array<HalfLength, 3> kHalfLengths{{
    {120, "2"},
    {kDefaultHalfSeconds, "4.5"},
    {540, "9"},
}};

namespace match_settings {
namespace {
std::string gDifficultyOverride, gHalfOverride;

// The fallbacks go by position, so the middle row of each table has to stay the normal level and
// the default length.
const DifficultyScale& Normal() { return kDifficulties[1]; }
const HalfLength& DefaultHalf() { return kHalfLengths[1]; }

const HalfLength* FindHalfSeconds(int seconds) {
  for (const HalfLength& h : kHalfLengths)
    if (h.seconds == seconds) return &h;
  return nullptr;
}

bool CheckDifficulty(const std::string& v, std::string* error) {
  if (FindDifficulty(v)) return true;
  *error = "--difficulty needs easy, normal or hard, got \"" + v + "\"";
  return false;
}

bool CheckHalf(const std::string& v, std::string* error) {
  if (FindHalfOption(v)) return true;
  *error = "--half-minutes needs 2, 4.5 or 9, got \"" + v + "\"";
  return false;
}

const bool registered = [] {
  // Added ahead of the early return, so the overrides are still reset in a program that has no
  // option functions.
  platform::Statics::AddReset([] { SetOverrides("", ""); });
  if (!platform::RegisterAppModule || !platform::AddOption) return false;
  platform::AddOption({"--difficulty", "easy|normal|hard",
                       "the computer side's level for this run (the stored \"difficulty\" otherwise)",
                       CheckDifficulty});
  platform::AddOption({"--half-minutes", "2|4.5|9",
                       "minutes of play per half for this run (the stored \"halfSeconds\" otherwise)", CheckHalf});
  platform::RegisterAppModule({"match-settings",
                               [](const platform::Options& o, std::string*) {
                                 SetOverrides(o.value("--difficulty"), o.value("--half-minutes"));
                                 return true;
                               },
                               [] { SetOverrides("", ""); }});
  return true;
}();
}  // namespace

const DifficultyScale* FindDifficulty(const std::string& name) {
  for (const DifficultyScale& d : kDifficulties)
    if (name == d.name) return &d;
  return nullptr;
}

const HalfLength* FindHalfOption(const std::string& minutes) {
  for (const HalfLength& h : kHalfLengths)
    if (minutes == h.option) return &h;
  return nullptr;
}

// An override replaces the stored name outright: if the text in force matches no level the result
// is Normal, with no second try at the store.
const DifficultyScale& Scale() {
  const DifficultyScale* d =
      FindDifficulty(gDifficultyOverride.empty() ? SavedKeys::difficulty.Get() : gDifficultyOverride);
  return d ? *d : Normal();
}

Difficulty CurrentDifficulty() { return Scale().level; }

// The player's choice on the panel wins over the command line from then on.
void SetDifficulty(Difficulty level) {
  gDifficultyOverride.clear();
  // The enum's value is the row index, so the table must keep the order of Difficulty's members.
  SavedKeys::difficulty.Set(kDifficulties[static_cast<size_t>(level)].name);
}

// The store holds seconds and the override holds minutes as text, hence two lookups: a stored 540
// and an override of "9" reach the same row.
const HalfLength& CurrentHalf() {
  const HalfLength* h =
      gHalfOverride.empty() ? FindHalfSeconds(SavedKeys::halfSeconds.Get()) : FindHalfOption(gHalfOverride);
  return h ? *h : DefaultHalf();
}

void SetHalfSeconds(int seconds) {
  gHalfOverride.clear();
  // A length must match a row exactly: 120 is stored as it is, while 300 becomes 270.
  SavedKeys::halfSeconds.Set(FindHalfSeconds(seconds) ? seconds : kDefaultHalfSeconds);
}

void SetOverrides(const std::string& difficulty, const std::string& halfMinutes) {
  gDifficultyOverride = difficulty;
  gHalfOverride = halfMinutes;
}

}  // namespace match_settings
