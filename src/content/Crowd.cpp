#include "content/Crowd.h"

#include <cmath>

#include "content/MeshBuilder.h"
#include "content/Palette.h"

namespace content {
namespace {
// A small local generator: the layout must not draw from the game's seeded stream.
struct Lcg {
  uint32_t s;
  float next() {
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / 16777216.f;
  }
};

struct SectionPlan {
  const char* name;
  Stand stand;
  float from, to;    // along the stand
  float density;     // share of seats taken
  float homeShare;   // share of home colours among the coloured shirts
};
}  // namespace

std::vector<CrowdSectionPlan> BuildCrowd(const CrowdColors& colors, unsigned seed) {
  const SectionPlan plans[] = {
      {"CrowdNorthWest", Stand::North, -59, 0, 0.92f, 0.6f},
      {"CrowdNorthEast", Stand::North, 0, 59, 0.92f, 0.4f},
      {"CrowdWest", Stand::West, -39, 39, 0.75f, 0.85f},
      {"CrowdEast", Stand::East, -39, 39, 0.75f, 0.15f},
      {"CrowdSouth", Stand::South, -59, 59, 0.5f, 0.5f},
  };
  const Color neutral[] = {Rgb(240, 240, 240), Rgb(40, 40, 45), Rgb(200, 60, 50), Rgb(60, 90, 170), Rgb(230, 200, 60),
                           Rgb(120, 120, 125)};
  Lcg rng{seed * 2654435761u + 1};
  std::vector<CrowdSectionPlan> out;
  const float spacing = 0.75f;
  for (const SectionPlan& p : plans) {
    CrowdSectionPlan sec;
    sec.name = p.name;
    sec.stand = p.stand;
    float mid = (p.from + p.to) / 2;
    sec.position = StandSeat(p.stand, 0, mid);
    sec.position.y = 0;
    float yaw = p.stand == Stand::North ? 180.f : p.stand == Stand::South ? 0.f : p.stand == Stand::West ? 90.f : 270.f;
    for (int row = 0; row < StandRows(p.stand); ++row)
      for (float a = p.from + spacing / 2; a < p.to; a += spacing) {
        if (rng.next() > p.density) continue;
        CrowdFigure f;
        Vector3 seat = StandSeat(p.stand, row, a + (rng.next() - 0.5f) * 0.2f);
        f.offset = seat - sec.position;
        f.yaw = yaw + (rng.next() - 0.5f) * 30;
        f.scale = 0.9f + rng.next() * 0.2f;
        float pick = rng.next();
        if (pick < 0.7f) f.tint = rng.next() < p.homeShare ? colors.home : colors.away;
        else f.tint = neutral[static_cast<int>(rng.next() * 6) % 6];
        f.tint = Shade(f.tint, 0.85f + rng.next() * 0.25f);
        f.phase = rng.next();
        sec.figures.push_back(f);
      }
    out.push_back(std::move(sec));
  }
  return out;
}

size_t CrowdCount(const std::vector<CrowdSectionPlan>& sections) {
  size_t n = 0;
  for (auto& s : sections) n += s.figures.size();
  return n;
}

MeshData BuildCrowdFigure() {
  // Thousands are drawn at once, so each has as few vertices as it can: the
  // arms are one block with the chest, faces that the seat, the chest or the
  // neck always cover are left out, and so are the backs, which face away
  // from the pitch and every camera on it (culled, they cost their vertices).
  MeshBuilder b;
  const Color white = Rgb(255, 255, 255), legs = Rgb(70, 70, 80), skin = Rgb(225, 185, 150);
  const Quaternion upright(1, 0, 0, 0);
  b.box({0, 0.25f, 0}, {0.34f, 0.5f, 0.22f}, legs, upright, kAllFaces & ~(kFaceTop | kFaceBottom | kFaceMinusZ));
  b.box({0, 0.78f, 0}, {0.62f, 0.56f, 0.26f}, white, upright, kAllFaces & ~kFaceMinusZ);
  b.box({0, 1.2f, 0.01f}, {0.2f, 0.24f, 0.22f}, skin, upright, kAllFaces & ~(kFaceBottom | kFaceMinusZ));
  return std::move(b.mesh);
}

MeshData BuildCrowdFigureFar() {
  // The same figure for the far stands, where a side of its legs or its head
  // is a pixel or two: the fronts, and the chest's sides and top, which give
  // a seated row its shape from an angle.
  MeshBuilder b;
  const Color white = Rgb(255, 255, 255), legs = Rgb(70, 70, 80), skin = Rgb(225, 185, 150);
  const Quaternion upright(1, 0, 0, 0);
  b.box({0, 0.25f, 0}, {0.34f, 0.5f, 0.22f}, legs, upright, kFacePlusZ);
  b.box({0, 0.78f, 0}, {0.62f, 0.56f, 0.26f}, white, upright, kFacePlusX | kFaceMinusX | kFaceTop | kFacePlusZ);
  b.box({0, 1.2f, 0.01f}, {0.2f, 0.24f, 0.22f}, skin, upright, kFaceTop | kFacePlusZ);
  return std::move(b.mesh);
}

}  // namespace content
