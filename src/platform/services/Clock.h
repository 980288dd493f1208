#pragma once
#include <string>

namespace platform {

// The local time of day the game may show or stamp. Game code never reads the
// wall clock directly: headless runs fix the start (`--clock`) so runs repeat.
struct LocalTime {
  int year = 2026, month = 1, day = 1, hour = 12, minute = 0, second = 0;
};

namespace Clock {
// "YYYY-MM-DDTHH:MM:SS"; false on anything else (out-of-range fields included).
bool Parse(const std::string& text, LocalTime* out);
void SetStart(const LocalTime& start);  // from then on, now = start + real time
void UseSystemClock();
LocalTime Now();
std::string Format(const LocalTime& t);
}  // namespace Clock

}  // namespace platform
