/*
 * Parses text into bools, numbers and vectors, writing the result only once every check has
 * passed.
 */
#include "platform/core/TextValues.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace platform {

bool ParseBool(const std::string& s, bool& out) {
  if (s == "true" || s == "1") return out = true, true;
  if (s == "false" || s == "0") return out = false, true;
  return false;
}

bool ParseInt(const std::string& s, int& out) {
  long v = 0;
  // A long can be wider than an int, so the range is checked before narrowing.
  if (!ParseLong(s, v) || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

bool ParseLong(const std::string& s, long& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it: an old error would refuse a good number.
  errno = 0;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end || errno) return false;
  out = v;
  return true;
}

bool ParseFloat(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  float v = std::strtof(s.c_str(), &end);
  // Overflow comes back as infinity, so this check refuses it along with "inf" and "nan".
  if (*end || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool ParseVector3(const std::string& s, Vector3& out) {
  float v[3];
  size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    size_t comma = s.find(',', start);
    // Parts 0 and 1 need a comma after them, part 2 must have none: "1,2" fails at i = 1,
    // "1,2,3,4" at i = 2.
    if ((i < 2) != (comma != std::string::npos)) return false;
    if (!ParseFloat(s.substr(start, i < 2 ? comma - start : std::string::npos), v[i])) return false;
    start = comma + 1;
  }
  out = {v[0], v[1], v[2]};
  return true;
}

}  // namespace platform
