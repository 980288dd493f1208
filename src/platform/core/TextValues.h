#pragma once
// Values written as text (the command line, `--set`): the whole text must be
// the value, numbers finite and in range. False leaves `out` as it was.
#include <string>

#include "platform/math/Math.h"

namespace platform {
bool ParseBool(const std::string& s, bool& out);  // true, false, 1, 0
bool ParseInt(const std::string& s, int& out);
bool ParseLong(const std::string& s, long& out);
bool ParseFloat(const std::string& s, float& out);
bool ParseVector3(const std::string& s, Vector3& out);  // "x,y,z"
}  // namespace platform
