#pragma once
// Checks the game's tests share.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Debug.h"
#include "platform/math/Math.h"

namespace gametest {

inline void ExpectNear(platform::Vector3 actual, platform::Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// How many log lines read exactly `text`.
inline int LogCount(const std::string& text) {
  int n = 0;
  for (const auto& e : platform::Debug::Entries())
    if (e.text == text) ++n;
  return n;
}

}  // namespace gametest

using gametest::ExpectNear;
using gametest::LogCount;
