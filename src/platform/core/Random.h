#pragma once
#include <cstdint>

namespace platform {

// One seeded generator for every random draw of the game, so runs repeat.
namespace Random {
void Seed(uint64_t seed);
// Whole number in [min, max); a reversed range gives (max, min]; equal bounds give min.
int Range(int min, int max);
// Real number in [min, max], either order.
float Range(float min, float max);
float Value();  // [0, 1]
}  // namespace Random

}  // namespace platform
