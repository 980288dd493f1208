#pragma once
// The pitch in the pitch frame: goal lines at x = -55 and +55, touchlines at
// z = -37.5 and +37.5, the centre spot at the origin, ground at y = 0.
#include <vector>

#include "content/PitchDims.h"
#include "platform/render/MeshData.h"

namespace content {

using platform::MeshData;
using platform::Vector2;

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
