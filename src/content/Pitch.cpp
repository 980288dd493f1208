/*
 * Describes the white markings once, as segments, arcs and spots, and draws them from that list in
 * two ways: flat strips for the 3D scene and lines in a picture seen from above. A change to the
 * list therefore reaches both. The grass is built apart from the markings, with the same stripe
 * layout in mesh and picture. In a marking's points, y holds the pitch's z.
 */
#include "content/Pitch.h"

#include <cmath>

#include "content/Canvas.h"
#include "content/MeshBuilder.h"
#include "content/Palette.h"

namespace content {
namespace {
using namespace PitchDims;
// Lifts the lines off the grass at y = 0; at equal height the two would compete for the same depth
// and flicker.
constexpr float kLineY = 0.012f;

const Color kGrassA = Rgb(58, 138, 58);
const Color kGrassB = Rgb(46, 118, 48);
const Color kApron = Rgb(40, 104, 42);
const Color kWhite = Rgb(245, 245, 240);
}  // namespace

const std::vector<Marking>& PitchMarkings() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<Marking> m = [] {
    std::vector<Marking> v;
    auto seg = [&](float x0, float z0, float x1, float z1) { v.push_back({Marking::Segment, {x0, z0}, {x1, z1}}); };
    auto arc = [&](float cx, float cz, float r, float from, float to) {
      Marking k;
      k.kind = Marking::Arc;
      k.centre = {cx, cz};
      k.radius = r;
      k.fromDeg = from;
      k.toDeg = to;
      v.push_back(k);
    };
    auto spot = [&](float cx, float cz) {
      Marking k;
      k.kind = Marking::Spot;
      k.centre = {cx, cz};
      k.radius = SpotRadius;
      v.push_back(k);
    };
    // Boundary and halfway line.
    seg(-HalfLength, -HalfWidth, HalfLength, -HalfWidth);
    seg(-HalfLength, HalfWidth, HalfLength, HalfWidth);
    seg(-HalfLength, -HalfWidth, -HalfLength, HalfWidth);
    seg(HalfLength, -HalfWidth, HalfLength, HalfWidth);
    seg(0, -HalfWidth, 0, HalfWidth);
    arc(0, 0, CentreCircle, 0, 360);
    spot(0, 0);
    for (int side = -1; side <= 1; side += 2) {
      float gx = side * HalfLength, in = -side;  // `in` points into the pitch
      // For the left goal gx is -55 and `in` is 1, which puts the penalty area's edge at -38.5 and
      // the goal area's at -49.5.
      float px = gx + in * PenaltyDepth, ax = gx + in * GoalAreaDepth;
      seg(gx, -PenaltyHalfWidth, px, -PenaltyHalfWidth);
      seg(gx, PenaltyHalfWidth, px, PenaltyHalfWidth);
      seg(px, -PenaltyHalfWidth, px, PenaltyHalfWidth);
      seg(gx, -GoalAreaHalfWidth, ax, -GoalAreaHalfWidth);
      seg(gx, GoalAreaHalfWidth, ax, GoalAreaHalfWidth);
      seg(ax, -GoalAreaHalfWidth, ax, GoalAreaHalfWidth);
      float sx = gx + in * PenaltySpot;
      spot(sx, 0);
      // The penalty arc: the part of the circle round the spot outside the area.
      float half = std::acos((PenaltyDepth - PenaltySpot) / CentreCircle) * 57.2957795f;
      // The area's edge is 5.5 from the spot and the radius is 9.15, so `half` is about 53
      // degrees. The arc is centred on +x at the left goal and on -x at the right, bulging towards
      // midfield.
      float mid = side < 0 ? 0.f : 180.f;
      arc(sx, 0, CentreCircle, mid - half, mid + half);
      // Corner arcs, a quarter each, inside the pitch.
      for (int zs = -1; zs <= 1; zs += 2) {
        float cz = zs * HalfWidth;
        // Picks the quarter that opens into the pitch. At the corner (-55, -37.5) that is 0 to 90,
        // from +x round to +z.
        float from = side < 0 ? (zs < 0 ? 0.f : 270.f) : (zs < 0 ? 90.f : 180.f);
        arc(gx, cz, CornerArc, from, from + 90);
      }
    }
    return v;
  }();
  return m;
}

MeshData BuildPitchGround() {
  MeshBuilder b;
  float outerX = HalfLength + Apron, outerZ = HalfWidth + Apron;
  // Apron as four bands round the pitch, so the stripes end at the lines.
  auto flat = [&](float x0, float z0, float x1, float z1, Color c) {
    // This corner order makes quad() face up as long as x0 < x1 and z0 < z1.
    b.quad({x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}, c, {(x0 + outerX) / (2 * outerX), (z0 + outerZ) / (2 * outerZ)},
           {(x1 + outerX) / (2 * outerX), (z1 + outerZ) / (2 * outerZ)});
  };
  flat(-outerX, -outerZ, outerX, -HalfWidth, kApron);
  flat(-outerX, HalfWidth, outerX, outerZ, kApron);
  // The end bands cover only the width between the touchlines, as the first two already reach into
  // the corners.
  flat(-outerX, -HalfWidth, -HalfLength, HalfWidth, kApron);
  flat(HalfLength, -HalfWidth, outerX, HalfWidth, kApron);
  float step = 2 * HalfLength / Stripes;
  for (int i = 0; i < Stripes; ++i) {
    float x0 = -HalfLength + i * step;
    flat(x0, -HalfWidth, x0 + step, HalfWidth, i % 2 ? kGrassB : kGrassA);
  }
  return std::move(b.mesh);
}

MeshData BuildPitchLines() {
  MeshBuilder b;
  for (const Marking& m : PitchMarkings()) {
    switch (m.kind) {
      case Marking::Segment: {
        // Lengthen by half a line width so corners close.
        Vector2 d = m.b - m.a;
        float len = std::sqrt(d.x * d.x + d.y * d.y);
        // Half a width is 0.06. The division needs a segment whose ends differ.
        Vector2 e = d / len * (LineWidth / 2);
        b.groundStrip({m.a.x - e.x, kLineY, m.a.y - e.y}, {m.b.x + e.x, kLineY, m.b.y + e.y}, LineWidth, kWhite);
        break;
      }
      case Marking::Arc: {
        // About 4 degrees a piece, and at least 8 pieces: the centre circle gets 90, a corner arc
        // 22.
        int segs = std::max(8, static_cast<int>((m.toDeg - m.fromDeg) / 4));
        b.ring({m.centre.x, kLineY, m.centre.y}, m.radius - LineWidth / 2, m.radius + LineWidth / 2, segs, kWhite, m.fromDeg, m.toDeg);
        break;
      }
      case Marking::Spot:
        b.ring({m.centre.x, kLineY, m.centre.y}, 0, m.radius, 16, kWhite);
        break;
    }
  }
  return std::move(b.mesh);
}

platform::Image RasterizePitch(int width, int height, bool radar) {
  // Radar: x -55..55 across, z 37..-37 down (the minimap's 110 x 74 box).
  float spanX = 2 * HalfLength, spanZ = 2 * (radar ? RadarHalfWidth : HalfWidth);
  float sx = width / spanX, sz = height / spanZ;
  // Flips z, because picture rows count downwards while +z belongs at the top.
  auto P = [&](float x, float z) { return Vector2{(x + HalfLength) * sx, (spanZ / 2 - z) * sz}; };
  Canvas c(width, height, kApron);
  float step = 2 * HalfLength / Stripes;
  for (int i = 0; i < Stripes; ++i) {
    Vector2 a = P(-HalfLength + i * step, HalfWidth), b = P(-HalfLength + (i + 1) * step, -HalfWidth);
    c.fillRect(a.x, a.y, b.x - a.x, b.y - a.y, i % 2 ? kGrassB : kGrassA);
  }
  // Keeps lines visible in small pictures. At 220 pixels across, sx is 2 and a line would be 0.24
  // wide, so it is raised to 1.2; the radar's factor of 8 gives 1.92.
  float lw = std::max(1.2f, LineWidth * sx * (radar ? 8.f : 1.f));
  Color ink = radar ? Rgb(255, 255, 255, 210) : kWhite;
  for (const Marking& m : PitchMarkings()) {
    if (m.kind == Marking::Segment) {
      c.line(P(m.a.x, m.a.y), P(m.b.x, m.b.y), lw, ink);
    } else if (m.kind == Marking::Spot) {
      Vector2 p = P(m.centre.x, m.centre.y);
      c.fillCircle(p.x, p.y, std::max(lw, m.radius * sx * 2), ink);
    } else {
      int segs = std::max(6, static_cast<int>((m.toDeg - m.fromDeg) / 6));
      for (int i = 0; i < segs; ++i) {
        // Both ends come from the same formula, so one piece ends where the next begins, and the
        // last stops at toDeg.
        float a0 = (m.fromDeg + (m.toDeg - m.fromDeg) * i / segs) * 0.0174533f;
        float a1 = (m.fromDeg + (m.toDeg - m.fromDeg) * (i + 1) / segs) * 0.0174533f;
        c.line(P(m.centre.x + m.radius * std::cos(a0), m.centre.y + m.radius * std::sin(a0)),
               P(m.centre.x + m.radius * std::cos(a1), m.centre.y + m.radius * std::sin(a1)), lw, ink);
      }
    }
  }
  if (radar) c.strokeRoundRect(1, 1, width - 2.f, height - 2.f, 4, 3, Rgb(255, 255, 255, 230));
  // Goals as small bars beyond each goal line.
  for (int side = -1; side <= 1; side += 2) {
    Vector2 a = P(side * HalfLength, 3.66f), b = P(side * HalfLength, -3.66f);
    c.line(a, b, lw * 2.5f, Rgb(255, 255, 255));
  }
  Image img = c.take();
  // Alpha is the fourth byte of each pixel, hence the start at 3. This runs after all drawing so
  // that everything fades alike; 255 becomes 216.
  if (radar) {
    // Slightly see-through so the match shows under the map.
    for (size_t i = 3; i < img.rgba.size(); i += 4) img.rgba[i] = static_cast<uint8_t>(img.rgba[i] * 0.85f);
  }
  return img;
}

}  // namespace content
