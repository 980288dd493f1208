/*
 * Keeps one record per cause and a note of the stop under way. Began opens a stop, Named may move
 * it to a more exact cause, and Lasted raises the longest time of whichever cause it then has.
 */
#include "match/PlayStops.h"

#include <nlohmann/json.hpp>

#include "platform/core/Statics.h"

namespace play_stops {
namespace {
// Indexed by the value of Cause, so the order must match the enum.
constexpr const char* kNames[kCauses] = {"kickOff", "throwIn", "goalKick", "ballOut", "ballStuck", "notReady"};

Record records[kCauses];
struct Current {
  Cause cause = Cause::KickOff;
  int clock = 0;
  bool firstHalf = true;
  Record before;  // the cause's record as it was when this stop took that cause
} current;

nlohmann::json WriteSection() {
  nlohmann::json out = nlohmann::json::object();
  for (int i = 0; i < kCauses; ++i) {
    const Record& r = records[i];
    out[kNames[i]] = {{"count", r.count}, {"longest", r.longest}, {"longestAt", r.longestAt}, {"firstHalf", r.firstHalf}};
  }
  return out;
}

const bool kSection = [] {
  platform::DumpSections::Add("stops", WriteSection);
  return true;
}();
}  // namespace

const char* Name(Cause c) { return kNames[static_cast<int>(c)]; }
Record& Of(Cause c) { return records[static_cast<int>(c)]; }

void Reset() {
  for (Record& r : records) r = Record{};
  current = Current{};
}

void Began(Cause c, int clock, bool firstHalf) {
  // The record is copied before its count rises, so Named can take the whole stop back.
  current = {c, clock, firstHalf, Of(c)};
  ++Of(c).count;
}

namespace {
bool Provisional(Cause c) { return c == Cause::BallOut || c == Cause::NotReady || c == Cause::BallStuck; }
}  // namespace

void Named(Cause c) {
  if (c == current.cause || !Provisional(current.cause)) return;
  // With ballOut at 3, Began makes it 4; Named(ThrowIn) puts back 3, along with the old longest
  // time, and adds one to throwIn.
  Of(current.cause) = current.before;  // as if this stop had never been one of those
  current.before = Of(c);
  ++Of(c).count;
  current.cause = c;
}

// Takes the total so far, not an increment, so repeated calls during one stop are harmless.
void Lasted(float seconds) {
  Record& r = Of(current.cause);
  if (seconds <= r.longest) return;
  r.longest = seconds;
  r.longestAt = current.clock;
  r.firstHalf = current.firstHalf;
}

}  // namespace play_stops
