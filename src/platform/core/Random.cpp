/*
 * Draws pseudo-random numbers from one shared 64-bit state that each draw advances, so one extra
 * draw shifts the results after it until the next Seed.
 */
#include "platform/core/Random.h"

namespace platform::Random {
namespace {
// splitmix64 seeding an xorshift64*: small, fast and the same on every platform.
uint64_t gState = 0x9E3779B97F4A7C15ull;

uint64_t Next() {
  gState ^= gState >> 12;
  gState ^= gState << 25;
  gState ^= gState >> 27;
  return gState * 0x2545F4914F6CDD1Dull;
}
}  // namespace

void Seed(uint64_t seed) {
  uint64_t z = seed + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  // The low bit is forced on because an all-zero state would yield zero forever.
  gState = (z ^ (z >> 31)) | 1;
}

int Range(int min, int max) {
  if (min == max) return min;
  if (min < max) {
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
  }
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(min) - max);
  // Range(5, 2) has span 3, so it gives 3, 4 or 5.
  return static_cast<int>(max + 1 + static_cast<int64_t>(Next() % span));
}

float Value() { return static_cast<float>((Next() >> 40) / static_cast<double>((1ull << 24) - 1)); }

float Range(float min, float max) { return min + (max - min) * Value(); }

}  // namespace platform::Random
