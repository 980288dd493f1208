// The inline byte compare reads overlapping words: every length, with one
// byte changed at every place, must still tell the two apart.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/SameBytes.h"

namespace {

TEST(SameBytes, TellsEveryOneByteDifferenceAtEveryLength) {
  for (size_t n = 0; n <= 40; ++n) {
    const std::string a(n, 'a');
    EXPECT_TRUE(platform::SameBytes(a.data(), std::string(n, 'a').data(), n)) << n;
    for (size_t at = 0; at < n; ++at) {
      std::string b = a;
      b[at] = 'b';
      EXPECT_FALSE(platform::SameBytes(a.data(), b.data(), n)) << "length " << n << ", byte " << at;
    }
  }
}

TEST(SameBytes, TextsDifferingOnlyInLengthAreNotTheSame) {
  EXPECT_TRUE(platform::SameText("Player", "Player"));
  EXPECT_FALSE(platform::SameText("Player", "Players"));
  EXPECT_FALSE(platform::SameText("", "P"));
  EXPECT_TRUE(platform::SameText("", ""));
}

}  // namespace
