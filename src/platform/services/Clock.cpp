/*
 * Gives the time either from the system clock or as a set start plus Time::realtimeSinceStartup();
 * gFixed picks which. The start is turned into seconds, advanced and turned back with UTC
 * functions both ways, so the machine's time zone does not shift it. Only the system clock path
 * uses local time.
 */
#include "platform/services/Clock.h"

#include <cstdio>
#include <ctime>

#include "platform/core/Time.h"

namespace platform::Clock {
namespace {
bool gFixed = true;
LocalTime gStart;  // the headless default: a fixed noon

std::time_t ToEpoch(const LocalTime& t) {
  std::tm tm{};
  tm.tm_year = t.year - 1900;
  tm.tm_mon = t.month - 1;
  tm.tm_mday = t.day;
  tm.tm_hour = t.hour;
  tm.tm_min = t.minute;
  tm.tm_sec = t.second;
  return timegm(&tm);
}
LocalTime FromEpoch(std::time_t e) {
  std::tm tm{};
  gmtime_r(&e, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}
}  // namespace

bool Parse(const std::string& text, LocalTime* out) {
  LocalTime t;
  char tail = 0;
  // The %c catches trailing text: "2026-01-01T12:00:00Z" converts seven items, not six, and is
  // refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                  &tail) != 6)
    return false;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59 ||
      t.hour < 0 || t.minute < 0 || t.second < 0)
    return false;
  // Round-trip to refuse days a month does not have.
  LocalTime back = FromEpoch(ToEpoch(t));
  // timegm carries overflowing days into the next month, so 2026-02-30 comes back as March 2 and
  // fails here.
  if (back.day != t.day || back.month != t.month) return false;
  *out = t;
  return true;
}

void SetStart(const LocalTime& start) {
  gFixed = true;
  gStart = start;
}
void UseSystemClock() { gFixed = false; }

LocalTime Now() {
  if (!gFixed) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
  }
  // The cast drops fractions: 90.7 seconds after 12:00:00 reads 12:01:30.
  return FromEpoch(ToEpoch(gStart) + static_cast<std::time_t>(Time::realtimeSinceStartup()));
}

std::string Format(const LocalTime& t) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
  return buf;
}
}  // namespace platform::Clock
