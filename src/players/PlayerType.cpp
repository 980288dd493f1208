#include "players/PlayerType.h"

#include <iterator>

namespace {
constexpr float kLeftMin = 5, kLeftMax = 36;  // the left lanes; the right ones mirror them

// Indexed by PlayerType: attackers run 10 ahead of the ball, midfielders
// drop 10 behind it, defenders 20.
const PositionRule kRules[] = {
    {true, 15, 10, kLeftMin, kLeftMax, false},      // AttackerLeft
    {true, 15, 10, -kLeftMax, -kLeftMin, false},    // AttackerRight
    {false, 25, -20, kLeftMin, kLeftMax, true},     // DefenderLeft
    {false, 25, -20, -kLeftMax, -kLeftMin, true},   // DefenderRight
    {false, 15, -10, kLeftMin, kLeftMax, false},    // MidFielderLeft
    {false, 15, -10, -kLeftMax, -kLeftMin, false},  // MidFielderRight
};
}  // namespace

const PositionRule& RuleFor(PlayerType type) {
  auto i = static_cast<size_t>(type);
  return i < std::size(kRules) ? kRules[i] : kRules[0];
}
