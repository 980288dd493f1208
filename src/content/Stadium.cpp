/*
 * Generates the stadium meshes and the advertising picture in code. StandAxes reduces each stand
 * to an origin, an outward axis, a lengthwise axis and a half length; BuildStands and StandSeat
 * both work from those, so spectators stay on the steps only while the two use matching step
 * formulas. The boards pick a quarter of the picture by u coordinate, which ties BuildBoards to
 * the four-panel layout in DrawBoardTexture.
 */
#include "content/Stadium.h"

#include <cmath>

#include "content/Canvas.h"
#include "content/MeshBuilder.h"
#include "content/Palette.h"

namespace content {
namespace {
using namespace StadiumDims;
constexpr float kPi = 3.14159265358979f;

// Unit axes of a stand: `out` away from the pitch, `along` its length.
void StandAxes(Stand s, Vector3& origin, Vector3& out, Vector3& along, float& half) {
  // The origin is the foot of the first step at the middle of the stand, so rows grow along out
  // and positions along the stand run from -half to half.
  switch (s) {
    case Stand::North: origin = {0, 0, StandSideZ}; out = {0, 0, 1}; along = {1, 0, 0}; half = SideHalfLength; break;
    case Stand::South: origin = {0, 0, -StandSideZ}; out = {0, 0, -1}; along = {1, 0, 0}; half = SideHalfLength; break;
    case Stand::West: origin = {-StandEndX, 0, 0}; out = {-1, 0, 0}; along = {0, 0, 1}; half = EndHalfWidth; break;
    case Stand::East: origin = {StandEndX, 0, 0}; out = {1, 0, 0}; along = {0, 0, 1}; half = EndHalfWidth; break;
  }
}
}  // namespace

int StandRows(Stand s) { return s == Stand::North || s == Stand::South ? SideRows : EndRows; }

Vector3 StandSeat(Stand s, int row, float along) {
  Vector3 o(0), out(0), al(0);  // every stand sets them; GCC cannot see it
  float half = 0;
  StandAxes(s, o, out, al, half);
  // The height is the top of the step, and 0.55 puts the feet just behind its middle. Row 0 of the
  // north stand gives z = 44 + 0.44 and y = 0.45.
  return o + out * (StepDepth * (row + 0.55f)) + al * along + Vector3(0, StepRise * (row + 1), 0);
}

MeshData BuildBoards() {
  MeshBuilder b;
  const float seg = 6.f, t = 0.12f;
  int panel = 0;
  auto run = [&](Vector3 start, Vector3 dir, float length, Vector3 toPitch) {
    // The panel count is rounded and the step stretched to fit, so each run is filled without a
    // gap: 119 / 6 rounds to 20 panels of 5.95, and 83 / 6 to 14 of about 5.93.
    int n = static_cast<int>(std::round(length / seg));
    float step = length / n;
    for (int i = 0; i < n; ++i, ++panel) {
      Vector3 a = start + dir * (i * step), c = a + dir * step;
      // The panel counter is shared by the four runs, so the ads carry on in sequence from one run
      // to the next: the third ends on panel 53 and the fourth starts with 54 % 4 = 2.
      float u0 = (panel % 4) / 4.f, u1 = u0 + 0.25f;
      Vector3 up{0, BoardHeight, 0};
      // Front, facing the pitch; uv v runs top (0) to bottom (1) of the picture.
      Vector3 p0 = a + up, p1 = c + up, p2 = c, p3 = a;
      // The winding has to make the front face the pitch. When the computed normal points away,
      // swapping both pairs of corners reverses it, and the back and top quads below build on the
      // swapped corners.
      if (glm::dot(glm::cross(p1 - p0, p3 - p0), toPitch) < 0) std::swap(p0, p1), std::swap(p2, p3), std::swap(u0, u1);
      b.quad(p0, p1, p2, p3, Rgb(255, 255, 255), {u0, 0}, {u1, 1});
      // Back and top in plain dark grey.
      Vector3 back = -toPitch * t;
      b.quad(p1 + back, p0 + back, p3 + back, p2 + back, Rgb(50, 50, 55));
      b.quad(p0 + back, p1 + back, p1, p0, Rgb(70, 70, 75));
    }
  };
  run({-BoardsX, 0, -BoardsZ}, {1, 0, 0}, 2 * BoardsX, {0, 0, 1});
  run({-BoardsX, 0, BoardsZ}, {1, 0, 0}, 2 * BoardsX, {0, 0, -1});
  run({-BoardsX, 0, -BoardsZ}, {0, 0, 1}, 2 * BoardsZ, {1, 0, 0});
  run({BoardsX, 0, -BoardsZ}, {0, 0, 1}, 2 * BoardsZ, {-1, 0, 0});
  return std::move(b.mesh);
}

platform::Image DrawBoardTexture(int width, int height) {
  Canvas c(width, height, Rgb(255, 255, 255));
  struct Ad {
    Color bg, ink;
    const char* text;
  };
  const Ad ads[4] = {{Rgb(10, 40, 120), Rgb(255, 255, 255), "PITCHSIDE"},
                     {Rgb(230, 30, 40), Rgb(255, 255, 255), "GOAL COLA"},
                     {Rgb(255, 200, 0), Rgb(20, 20, 20), "STUDS & CO"},
                     {Rgb(20, 140, 70), Rgb(255, 255, 255), "FLOODLIGHT FM"}};
  float w = width / 4.f, h = static_cast<float>(height);
  for (int i = 0; i < 4; ++i) {
    c.fillRect(i * w, 0, w, h, ads[i].bg);
    c.fillRect(i * w, h * 0.84f, w, h * 0.16f, Shade(ads[i].bg, 0.7f));
    c.text(ads[i].text, i * w + w / 2, h * 0.45f, h * 0.52f, ads[i].ink);
  }
  return c.take();
}

MeshData BuildStands() {
  MeshBuilder b;
  const Color concrete = Rgb(150, 150, 155), seatA = Rgb(30, 70, 160), seatB = Rgb(200, 40, 40);
  for (Stand s : {Stand::North, Stand::South, Stand::West, Stand::East}) {
    Vector3 o(0), out(0), al(0);  // every stand sets them; GCC cannot see it
    float half = 0;
    StandAxes(s, o, out, al, half);
    int rows = StandRows(s);
    Color seat = (s == Stand::West || s == Stand::East) ? seatB : seatA;
    // Each step is a box from the ground up to its tread, so the stand is solid.
    for (int r = 0; r < rows; ++r) {
      float top = StepRise * (r + 1);
      Vector3 centre = o + out * (StepDepth * (r + 0.5f)) + Vector3(0, top / 2, 0);
      // An outward axis can be negative, so abs turns the axes into masks that give positive box
      // sizes.
      Vector3 size = glm::abs(al) * (2 * half) + glm::abs(out) * StepDepth + Vector3(0, top, 0);
      b.box(centre, size, r % 2 ? Shade(concrete, 0.92f) : concrete);
      // A strip of seat colour along the riser.
      Vector3 rc = o + out * (StepDepth * r + 0.02f) + Vector3(0, top - 0.12f, 0);
      // The strip is 0.05 thick around a point 0.02 behind the riser, so it stands 0.005 proud of
      // the concrete instead of being buried in it.
      b.box(rc, glm::abs(al) * (2 * half) + glm::abs(out) * 0.05f + Vector3(0, 0.2f, 0), seat);
    }
    // Back wall and a roof on posts.
    float depth = StepDepth * rows, height = StepRise * rows;
    Vector3 wall = o + out * (depth + 0.25f) + Vector3(0, (height + 4) / 2, 0);
    b.box(wall, glm::abs(al) * (2 * half) + glm::abs(out) * 0.5f + Vector3(0, height + 4, 0), Rgb(90, 95, 105));
    Vector3 roof = o + out * (depth * 0.55f) + Vector3(0, height + 5.5f, 0);
    b.box(roof, glm::abs(al) * (2 * half + 2) + glm::abs(out) * (depth * 1.1f + 1) + Vector3(0, 0.4f, 0), Rgb(200, 205, 215));
    // Seven posts from end to end; the 0.01 keeps rounding in the repeated addition from dropping
    // the last one.
    for (float a = -half; a <= half + 0.01f; a += half / 3) {
      Vector3 base = o + out * (depth + 0.1f) + al * a;
      b.cylinder(base, base + Vector3(0, height + 5.5f, 0), 0.25f, 6, Rgb(120, 120, 130), false);
    }
  }
  return std::move(b.mesh);
}

MeshData BuildFloodlights() {
  MeshBuilder b;
  const Color steel = Rgb(140, 145, 150), lamp = Rgb(255, 252, 225), frame = Rgb(60, 60, 65);
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sz = -1; sz <= 1; sz += 2) {
      Vector3 base{sx * 72.f, 0, sz * 56.f};
      Vector3 top = base + Vector3(0, 38, 0);
      b.cone(base, top, 0.9f, 0.45f, 8, steel, false);
      // The lamp bank turned toward the centre spot.
      float yaw = std::atan2(-base.x, -base.z) * 180.f / kPi;
      platform::Quaternion q = platform::Euler(35, yaw, 0);
      b.box(top + Vector3(0, 2, 0), {8, 4, 0.5f}, frame, q);
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j)
          b.box(top + Vector3(0, 2, 0) + q * Vector3(-3 + 2 * i, -1 + 2 * j, 0.3f), {1.6f, 1.6f, 0.1f}, lamp, q);
    }
  return std::move(b.mesh);
}

MeshData BuildSky() {
  MeshBuilder b;
  const int rings = 10, segs = 24;
  const Color zenith = Rgb(40, 90, 170), horizon = Rgb(170, 200, 230), below = Rgb(60, 70, 80);
  for (int r = 0; r <= rings; ++r) {
    float phi = (kPi * 0.6f) * r / rings;  // from the zenith to a little below the horizon
    // The 1.6 power holds the zenith colour longer: halfway down to the horizon the mix is only
    // about a third horizon. Rings are 10.8 degrees apart, so ring 9 is the first past 90 degrees
    // and takes the lower colour.
    Color c = phi <= kPi / 2 ? Mix(zenith, horizon, std::pow(phi / (kPi / 2), 1.6f)) : below;
    // The last column repeats the first position with u = 1, hence segs + 1 vertices per ring; the
    // index arithmetic below relies on that stride.
    for (int s = 0; s <= segs; ++s) {
      float th = 2 * kPi * s / segs;
      Vector3 d(std::sin(phi) * std::cos(th), std::cos(phi), std::sin(phi) * std::sin(th));
      b.vertex(d * SkyRadius, -d, {static_cast<float>(s) / segs, static_cast<float>(r) / rings}, c);
    }
  }
  for (int r = 0; r < rings; ++r)
    for (int s = 0; s < segs; ++s) {
      uint32_t i0 = r * (segs + 1) + s, i1 = i0 + 1, i2 = i0 + segs + 1, i3 = i2 + 1;
      b.triangle(i0, i1, i2);
      b.triangle(i1, i3, i2);
    }
  return std::move(b.mesh);
}

}  // namespace content
