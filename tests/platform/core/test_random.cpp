// The one seeded generator: repeatable runs, and the ranges as documented in
// Random.h (whole numbers exclude the max; reals include both ends; reversed
// bounds allowed).
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace coretest {
namespace {
namespace Random = platform::Random;

// Reseeds on entry, so a call depends on nothing drawn before it. Even places take a whole number
// from 0 to 999, odd places a real from -5 to 5, so both overloads share one sequence. Whole
// numbers this small fit a float exactly, so no difference is lost in the cast.
std::vector<float> Draws(uint64_t seed, int n) {
  Random::Seed(seed);
  std::vector<float> out;
  for (int i = 0; i < n; ++i) out.push_back(i % 2 ? Random::Range(-5.0f, 5.0f) : static_cast<float>(Random::Range(0, 1000)));
  return out;
}

TEST(Random, SameSeedSameDrawsOtherSeedOtherDraws) {
  EXPECT_EQ(Draws(42, 200), Draws(42, 200));
  EXPECT_NE(Draws(42, 200), Draws(43, 200));
  EXPECT_EQ(Draws(0, 50), Draws(0, 50));  // zero is a seed like any other
  EXPECT_NE(Draws(0, 50), Draws(1, 50));
}

TEST(Random, WholeNumberRangeExcludesItsMax) {
  Random::Seed(7);
  std::set<int> seen;
  // 2000 draws over four values make a gap practically impossible, and comparing the whole set
  // shows both that 4 is absent and that 0 to 3 all turn up.
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(0, 4));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));

  seen.clear();
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 1));
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0}));
}

TEST(Random, WholeNumberReversedRangeExcludesItsLowEnd) {
  Random::Seed(7);
  std::set<int> seen;
  // The second argument is the excluded one in either order: 4 can come up here, 0 cannot.
  for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(4, 0));  // (0, 4]
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST(Random, WholeNumberEqualBoundsAndExtremes) {
  Random::Seed(3);
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 6), 5);
  for (int i = 0; i < 1000; ++i) {
    // The span is 2^32 - 1, too wide for an int, so a subtraction done in int would overflow.
    int v = Random::Range(INT_MIN, INT_MAX);
    EXPECT_LT(v, INT_MAX);
    int w = Random::Range(INT_MAX, INT_MIN);
    EXPECT_GT(w, INT_MIN);
  }
}

TEST(Random, RealRangeStaysWithinBothEndsInEitherOrder) {
  Random::Seed(11);
  // Both start beyond the opposite end of the range, so the first draw replaces them.
  float lo = 10, hi = -10;
  for (int i = 0; i < 20000; ++i) {
    float v = Random::Range(-2.5f, 2.5f);
    ASSERT_GE(v, -2.5f);
    ASSERT_LE(v, 2.5f);
    float r = Random::Range(3.0f, 1.0f);
    ASSERT_GE(r, 1.0f);
    ASSERT_LE(r, 3.0f);
    float u = Random::Value();
    ASSERT_GE(u, 0.0f);
    ASSERT_LE(u, 1.0f);
    lo = std::min(lo, v), hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -2.4f);  // spread over the whole range
  EXPECT_GT(hi, 2.4f);
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace coretest
