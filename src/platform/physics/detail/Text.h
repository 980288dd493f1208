#pragma once
// Numbers as log lines show them: "0.5", "-1", "nan", "[0, 2, -1]".
#include <sstream>
#include <string>

#include "platform/math/Math.h"

namespace platform::physics {

inline std::string Number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

inline std::string Numbers(Vector3 v) {
  std::string s = "[";
  s += Number(v.x);
  s += ", ";
  s += Number(v.y);
  s += ", ";
  s += Number(v.z);
  s += "]";
  return s;
}

}  // namespace platform::physics
