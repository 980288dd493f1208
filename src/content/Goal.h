#pragma once
// A goal in its own frame: the goal line along z at x = 0, the mouth facing
// -x (the pitch), the net reaching back toward +x. The computer side's goal
// stands at x = +55 as is; the human side's at x = -55 turned by 180 degrees.
#include <vector>

#include "platform/render/MeshData.h"

namespace content {

using platform::MeshData;
using platform::Vector3;

namespace GoalDims {
inline constexpr float HalfWidth = 3.66f;   // inner edges of the posts: 7.32 apart
inline constexpr float Height = 2.44f;      // underside of the crossbar
inline constexpr float PostRadius = 0.06f;
inline constexpr float RoofDepth = 1.0f;    // the roof of the net
inline constexpr float RoofDrop = 0.14f;    // how far the roof sags toward the back
inline constexpr float Depth = 2.0f;        // net at the ground
}  // namespace GoalDims

// Posts, crossbar and the back frame.
MeshData BuildGoalFrame();

// The net: three grids in one mesh whose vertex indices never change, so the
// net can bulge by moving vertices. Normals face the inside of the goal.
struct NetLayout {
  int backCols = 25;  // across the width, z from -HalfWidth to +HalfWidth
  int backRows = 13;  // along the profile: crossbar, over the roof, down to the ground at the back
  int sideCols = 8;   // from the post back to the net's rear edge
  int sideRows = 9;   // from the ground up
  int backIndex(int col, int row) const { return row * backCols + col; }
  // side 0 is z = -HalfWidth, side 1 is z = +HalfWidth
  int sideIndex(int side, int col, int row) const {
    return backCols * backRows + side * sideCols * sideRows + row * sideCols + col;
  }
  int vertexCount() const { return backCols * backRows + 2 * sideCols * sideRows; }
};
MeshData BuildNet(const NetLayout& layout = {});

// The net texture: white cords on a clear ground, one cell per uv unit.
platform::Image DrawNetTexture(int size = 32);

// Collider boxes (centre, size) that hold the ball in: back, roof and both sides.
struct GoalBox {
  const char* name;
  Vector3 centre, size;
};
const std::vector<GoalBox>& NetColliders();

}  // namespace content
