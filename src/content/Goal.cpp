/*
 * Builds the goal's visible parts and the boxes that stop the ball, all from the measures in
 * GoalDims. The net's back grid follows Profile and its side grids fill the area under TopAt, so
 * the panels share one outline with the bars of the back frame. BuildNet must add its vertices in
 * the order NetLayout's index functions count them, because the triangles, and whatever moves the
 * net later, find vertices through those functions.
 */
#include "content/Goal.h"

#include <cmath>

#include "content/Canvas.h"
#include "content/MeshBuilder.h"
#include "content/Palette.h"

namespace content {
namespace {
using namespace GoalDims;

// A point of the back profile (depth x, height y) at arc fraction t: from the
// crossbar back along the roof, then down the back to the ground.
Vector3 Profile(float t) {
  Vector3 a{0, Height, 0}, b{RoofDepth, Height - RoofDrop, 0}, c{Depth, 0, 0};
  float l1 = glm::length(b - a), l2 = glm::length(c - b);
  // Measuring by length spaces the rows evenly along the bend. The roof takes about 0.29 of the
  // whole, so of 13 rows, 0 to 3 lie on the roof and 4 to 12 on the back.
  float s = t * (l1 + l2);
  return s <= l1 ? a + (b - a) * (s / l1) : b + (c - b) * ((s - l1) / l2);
}

// The height of the net's outline above depth x, for the side panels.
float TopAt(float x) {
  // Both slopes give 2.30 at x = 1, where roof and back meet; the second reaches 0 at x = 2.
  if (x <= RoofDepth) return Height - RoofDrop * (x / RoofDepth);
  return (Height - RoofDrop) * (Depth - x) / (Depth - RoofDepth);
}
}  // namespace

MeshData BuildGoalFrame() {
  MeshBuilder b;
  Color white = Rgb(250, 250, 250);
  Color grey = Rgb(170, 170, 175);
  // Centre lines lie one radius outside the opening, so the inner faces of the posts and the
  // underside of the bar fall exactly on HalfWidth and Height.
  float r = PostRadius, zp = HalfWidth + r, top = Height + r;
  b.cylinder({0, 0, -zp}, {0, top + r, -zp}, r, 10, white);
  b.cylinder({0, 0, zp}, {0, top + r, zp}, r, 10, white);
  b.cylinder({0, top, -zp - r}, {0, top, zp + r}, r, 10, white);
  // Back frame: the bars the net hangs from.
  float rb = 0.03f;
  for (int s = -1; s <= 1; s += 2) {
    float z = s * zp;
    b.cylinder({0, Height, z}, {RoofDepth, Height - RoofDrop, z}, rb, 6, grey);
    b.cylinder({RoofDepth, Height - RoofDrop, z}, {Depth, 0.02f, z}, rb, 6, grey);
    b.cylinder({0, 0.02f, z}, {Depth, 0.02f, z}, rb, 6, grey);
  }
  b.cylinder({RoofDepth, Height - RoofDrop, -zp}, {RoofDepth, Height - RoofDrop, zp}, rb, 6, grey);
  b.cylinder({Depth, 0.02f, -zp}, {Depth, 0.02f, zp}, rb, 6, grey);
  return std::move(b.mesh);
}

MeshData BuildNet(const NetLayout& L) {
  MeshBuilder b;
  Color cord = Rgb(255, 255, 255, 150);
  MeshData& m = b.mesh;
  // Back and roof: columns across the width, rows along the profile.
  for (int row = 0; row < L.backRows; ++row) {
    // Rows and columns are divided by their count less one, so a layout needs at least two of
    // each.
    float t = static_cast<float>(row) / (L.backRows - 1);
    Vector3 p = Profile(t);
    // The slope is taken across a short step to both sides of t; the clamps make it one-sided at
    // the crossbar and at the ground.
    Vector3 ahead = Profile(std::min(1.f, t + 0.01f)) - Profile(std::max(0.f, t - 0.01f));
    // Inward: perpendicular to the profile, toward the goal mouth and down.
    Vector3 n = glm::normalize(Vector3(-ahead.y, ahead.x, 0));
    // On the roof the raw normal is about (0.14, 0.99), up and away from the mouth, so it is
    // flipped.
    if (n.x > 0 || (n.x == 0 && n.y > 0)) n = -n;
    for (int col = 0; col < L.backCols; ++col) {
      float z = -HalfWidth + 2 * HalfWidth * col / (L.backCols - 1);
      // A whole uv unit per column and row puts one texture cell on each square of the grid.
      b.vertex({p.x, p.y, z}, n, {static_cast<float>(col), static_cast<float>(row)}, cord);
    }
  }
  for (int side = 0; side < 2; ++side) {
    float z = side ? HalfWidth : -HalfWidth;
    Vector3 n{0, 0, side ? -1.f : 1.f};
    for (int row = 0; row < L.sideRows; ++row)
      for (int col = 0; col < L.sideCols; ++col) {
        float x = Depth * col / (L.sideCols - 1);
        // The rows share out the height at x, so they close up toward the rear and meet in one
        // ground point in the last column.
        float y = TopAt(x) * row / (L.sideRows - 1);
        b.vertex({x, y, z}, n, {static_cast<float>(col), static_cast<float>(row)}, cord);
      }
  }
  auto grid = [&](auto index, int cols, int rows) {
    for (int row = 0; row + 1 < rows; ++row)
      for (int col = 0; col + 1 < cols; ++col) {
        uint32_t a = index(col, row), c1 = index(col + 1, row), d = index(col, row + 1), e = index(col + 1, row + 1);
        b.triangle(a, c1, e);
        b.triangle(a, e, d);
      }
  };
  grid([&](int c, int r) { return static_cast<uint32_t>(L.backIndex(c, r)); }, L.backCols, L.backRows);
  for (int side = 0; side < 2; ++side)
    grid([&](int c, int r) { return static_cast<uint32_t>(L.sideIndex(side, c, r)); }, L.sideCols, L.sideRows);
  (void)m;
  return std::move(b.mesh);
}

platform::Image DrawNetTexture(int size) {
  // The clear ground is white as well, so blending between texels does not darken the cords'
  // edges.
  Canvas c(size, size, {1, 1, 1, 0});
  float w = std::max(2.f, size / 10.f);
  // Cords run along two edges only; the repeated neighbour supplies the other two.
  c.fillRect(0, 0, static_cast<float>(size), w, Rgb(255, 255, 255));
  c.fillRect(0, 0, w, static_cast<float>(size), Rgb(255, 255, 255));
  return c.take();
}

const std::vector<GoalBox>& NetColliders() {
  // The back box spans x = 1.5 to 1.8, ahead of the net's foot at 2, and the top box ends at 1.8
  // too. The side boxes start 0.1 outside the net.
  static const std::vector<GoalBox> boxes = {
      {"NetBack", {Depth - 0.5f + 0.15f, Height / 2, 0}, {0.3f, Height, 2 * HalfWidth + 0.3f}},
      {"NetTop", {RoofDepth / 2 + 0.4f, Height + 0.1f, 0}, {RoofDepth + 0.8f, 0.2f, 2 * HalfWidth + 0.3f}},
      {"NetLeft", {Depth / 2, Height / 2, -HalfWidth - 0.25f}, {Depth, Height, 0.3f}},
      {"NetRight", {Depth / 2, Height / 2, HalfWidth + 0.25f}, {Depth, Height, 0.3f}},
  };
  return boxes;
}

}  // namespace content
