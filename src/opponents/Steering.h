#pragma once
#include "platform/core/Transform.h"
#include "platform/math/Math.h"

// The turns the computer players make.
namespace steering {

// Forward along `direction`, world up kept up; a zero direction keeps `current`.
platform::Quaternion LookAlong(platform::Vector3 direction, platform::Quaternion current);

// The turn about the vertical axis only, toward `to` seen from `from`: the
// look rotation with its x and z parts dropped and renormalised.
platform::Quaternion HeadingTo(platform::Vector3 from, platform::Vector3 to, platform::Quaternion current);

// A fast turn: frame time x 100 of the way, so at 100 fps or fewer it
// completes in one frame.
void TurnToward(platform::Transform& t, platform::Quaternion target);

}  // namespace steering
