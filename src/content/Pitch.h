#pragma once
// The pitch in the pitch frame: goal lines at x = -55 and +55, touchlines at
// z = -37.5 and +37.5, the centre spot at the origin, ground at y = 0.
#include <vector>

#include "platform/render/MeshData.h"

namespace content {

using platform::MeshData;
using platform::Vector2;

namespace PitchDims {
inline constexpr float HalfLength = 55.f;
inline constexpr float HalfWidth = 37.5f;
inline constexpr float LineWidth = 0.12f;
inline constexpr float CentreCircle = 9.15f;
inline constexpr float PenaltyDepth = 16.5f, PenaltyHalfWidth = 20.16f;
inline constexpr float GoalAreaDepth = 5.5f, GoalAreaHalfWidth = 9.16f;
inline constexpr float PenaltySpot = 11.f;
inline constexpr float CornerArc = 1.f;
inline constexpr float SpotRadius = 0.15f;
inline constexpr float Apron = 9.f;       // grass beyond the lines, up to the stands
inline constexpr int Stripes = 20;        // mowing stripes across the length
}  // namespace PitchDims

// One white marking in pitch coordinates (x, z).
struct Marking {
  enum Kind { Segment, Arc, Spot } kind = Segment;
  Vector2 a{0}, b{0};      // segment ends
  Vector2 centre{0};       // arc or spot centre
  float radius = 0;
  float fromDeg = 0, toDeg = 360;  // arc range, angle measured from +x toward +z
};
const std::vector<Marking>& PitchMarkings();

// Ground: mowing stripes inside the lines, a darker apron outside; vertex colours.
MeshData BuildPitchGround();
// The markings as flat strips just above the ground.
MeshData BuildPitchLines();

// The pitch seen from above into a W x H picture; `radar` maps 110 x 74 units
// the way the minimap does (+z at the top) and adds a frame.
platform::Image RasterizePitch(int width, int height, bool radar);

}  // namespace content
