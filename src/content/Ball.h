#pragma once
#include "platform/render/MeshData.h"

namespace content {

inline constexpr float kBallRadius = 0.158f;  // rests with its centre at the goal-kick spot's height

// A white ball with twelve dark patches, centred on the origin.
platform::MeshData BuildBall(float radius = kBallRadius);
// The ground ring under the controllable player.
platform::MeshData BuildHighlightRing();

}  // namespace content
