#pragma once
#include <string>

namespace killtest {
// A value that belongs to one counter, long enough that a save takes more
// than one write; an empty payload goes with counter 0 (no file yet).
inline std::string Payload(int n) {
  return n == 0 ? std::string() : std::string(8192, static_cast<char>('a' + n % 26)) + std::to_string(n);
}
}  // namespace killtest
