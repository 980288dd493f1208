#pragma once
// The figures of a throw-in that both sides' handlers share: where the
// team-mates stand, how long the wind-up lasts, how hard the ball leaves,
// and how far the human thrower may turn.
#include <array>

#include "content/ClipNames.h"
#include "content/PitchDims.h"
#include "platform/math/Math.h"

namespace throwins {

constexpr float kTouchlineZ = content::PitchDims::HalfWidth;
constexpr float kThrowInLimitX = content::PitchDims::HalfLength - 0.5f;  // a throw-in spot stays this far inside the goal lines
constexpr float kWindUp = 0.56f;       // seconds from the throw's start to the ball leaving
constexpr float kThrowSpeed = 15;      // units per second along the thrower's facing
constexpr float kAutoThrowAfter = 5;   // seconds the human thrower may hold the ball
constexpr float kTurnSpeed = 40;       // degrees per second while aiming
constexpr float kStickDeadZone = 0.2f;
constexpr float kOnTheSpot = 0.5f;     // the computer thrower is moved only when further away

constexpr const char* kPlayerTag = "Player";
constexpr const char* kThrowClip = clip_names::kThrowIn;
constexpr const char* kIdleClip = clip_names::kIdle;

// +1 when the spot is on the z < 0 touchline, else -1: from the line into the pitch.
inline float IntoPitch(platform::Vector3 foul) { return foul.z < 0 ? 1.0f : -1.0f; }

// A team-mate's place: along the line from the throw-in spot, and into the pitch.
struct Offset {
  float along;
  float into;
};
// One team-mate's place for each side's throw.
struct Placement {
  Offset ownSideThrows;
  Offset otherSideThrows;
};
// player2, player3, player4 in that order.
using PlacementTable = std::array<Placement, 3>;

// The human side stands further off the line than the computer side.
inline constexpr PlacementTable kHumanPlacement{{
    {{0, 10}, {-3, 8}},
    {{8, 8}, {5, 8}},
    {{-8, 8}, {-5, 8}},
}};
inline constexpr PlacementTable kComputerPlacement{{
    {{0, 6}, {-3, 4}},
    {{6, 4}, {5, 4}},
    {{-6, 4}, {-5, 4}},
}};

// Where team-mate `index` (0 for player2) stands, on the ground.
platform::Vector3 PlacementSpot(const PlacementTable& table, int index, bool ownSideThrows, platform::Vector3 foul);

// How far the human thrower may turn, as yaws (degrees, 0 faces +z). Turning
// left lowers the yaw. Both touchlines allow 60 degrees toward +x and 50
// toward -x of facing straight into the pitch.
struct AimWindow {
  float facing;      // straight into the pitch
  float leftLimit;   // a left turn goes on while the yaw is past this...
  float rightLimit;  // ...a right turn while it is short of this
};
inline constexpr AimWindow kFarTouchline{180, 120, 230};  // thrower at z >= 0
inline constexpr AimWindow kNearTouchline{0, 310, 60};    // thrower at z < 0: the mirror image
const AimWindow& AimWindowAt(float throwerZ);
// Angles are compared as offsets from `facing`, so the near window, which
// crosses 0/360, works like the far one.
bool MayTurnLeft(const AimWindow& w, float yaw);
bool MayTurnRight(const AimWindow& w, float yaw);

}  // namespace throwins
