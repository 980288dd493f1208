#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Fields.h"

// A human field player's position. "Left" players keep to the z > 0 side of
// the pitch, "Right" players to the z < 0 side.
enum class PlayerType : int32_t {
  AttackerLeft = 0,
  AttackerRight = 1,
  DefenderLeft = 2,
  DefenderRight = 3,
  MidFielderLeft = 4,
  MidFielderRight = 5,
};

namespace platform {
template <>
struct EnumNames<PlayerType> {
  static inline const std::vector<const char*> names = {"AttackerLeft",  "AttackerRight",  "DefenderLeft",
                                                        "DefenderRight", "MidFielderLeft", "MidFielderRight"};
};
}  // namespace platform

// How a teammate of each position picks its next spot off the ball, once it
// has reached its last one.
struct PositionRule {
  bool movesOnBallAhead;   // moves on when the ball's x passes its own (else when the ball is behind it)
  float ballFar;           // ...or when the ball is farther than this from its spot
  float xFromBall;         // the new spot's x: the ball's x plus this
  float laneMin, laneMax;  // the new spot's random z
  bool leashed;            // kept within reach of home (defenders)
};

const PositionRule& RuleFor(PlayerType type);
