#include <gtest/gtest.h>

#include <set>

#include "TeamsFixture.h"
#include "content/Crowd.h"
#include "content/Goal.h"
#include "content/MeshBuilder.h"
#include "content/Pitch.h"
#include "content/PlayerModel.h"
#include "content/Stadium.h"
#include "content/UiArt.h"

namespace content {
namespace {

bool HasColor(const MeshData& m, Color c) {
  for (const Color& v : m.colors)
    if (std::abs(v.r - c.r) < 1e-3f && std::abs(v.g - c.g) < 1e-3f && std::abs(v.b - c.b) < 1e-3f) return true;
  return false;
}

// Every triangle's front (cross(b - a, c - a)) agrees with its vertex normals.
void ExpectOneWinding(const MeshData& m, const char* what) {
  ASSERT_TRUE(IsConsistent(m)) << what;
  int wrong = 0;
  for (size_t i = 0; i < m.indices.size(); i += 3) {
    uint32_t a = m.indices[i], b = m.indices[i + 1], c = m.indices[i + 2];
    Vector3 g = glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    if (glm::dot(g, m.normals[a] + m.normals[b] + m.normals[c]) < -1e-6f) ++wrong;
  }
  EXPECT_EQ(wrong, 0) << what;
}

TEST(PlayerModel, HasEveryBoneWithItsPartInSkeletonOrder) {
  const std::vector<std::string> want = {"Hips",       "Spine",      "Head",       "UpperArm.L", "LowerArm.L",
                                         "Hand.L",     "UpperArm.R", "LowerArm.R", "Hand.R",     "UpperLeg.L",
                                         "LowerLeg.L", "Foot.L",     "UpperLeg.R", "LowerLeg.R", "Foot.R"};
  auto parts = BuildPlayerModel(FieldLook(testing::QuickTeam("Germany").kit));
  ASSERT_EQ(parts.size(), want.size());
  std::set<std::string> seen;
  for (size_t i = 0; i < parts.size(); ++i) {
    EXPECT_EQ(parts[i].bone, want[i]);
    EXPECT_FALSE(parts[i].mesh.positions.empty()) << want[i];
    ExpectOneWinding(parts[i].mesh, want[i].c_str());
    // A parent is listed before its child.
    const char* parent = PlayerSkeleton()[i].parent;
    EXPECT_TRUE(std::string(parent).empty() || seen.count(parent)) << want[i];
    seen.insert(want[i]);
  }
  EXPECT_EQ(BonePath("Hand.L"), "Hips/Spine/UpperArm.L/LowerArm.L/Hand.L");
  EXPECT_EQ(BonePath("Hips"), "Hips");
  EXPECT_EQ(BonePath("Tail"), "");
}

TEST(PlayerModel, WearsTheKitAndKeepersTheirOwnColour) {
  const Kit& kit = testing::QuickTeam("France").kit;
  auto field = BuildPlayerModel(FieldLook(kit));
  auto keeper = BuildPlayerModel(KeeperLook(kit));
  auto part = [](const std::vector<PlayerPart>& ps, const char* bone) -> const MeshData& {
    return ps[BoneIndex(bone)].mesh;
  };
  EXPECT_TRUE(HasColor(part(field, Bones::Spine), kit.shirt));
  EXPECT_TRUE(HasColor(part(field, Bones::Hips), kit.shorts));
  EXPECT_TRUE(HasColor(part(field, Bones::LowerLegL), kit.socks));
  EXPECT_TRUE(HasColor(part(keeper, Bones::Spine), kit.keeper));
  EXPECT_FALSE(HasColor(part(keeper, Bones::Spine), kit.shirt));
  // A patterned shirt shows both colours.
  const Kit& arg = testing::QuickTeam("Argentina").kit;
  auto stripes = BuildPlayerModel(FieldLook(arg));
  EXPECT_TRUE(HasColor(part(stripes, Bones::Spine), arg.shirt));
  EXPECT_TRUE(HasColor(part(stripes, Bones::Spine), arg.patternColor));
}

TEST(PlayerModel, StandsOnTheGroundAboutOnePointEightTall) {
  MeshData m = BuildPlayerRestMesh(FieldLook(testing::QuickTeam("Brazil").kit));
  float lo = 1e9f, hi = -1e9f;
  for (auto& p : m.positions) lo = std::min(lo, p.y), hi = std::max(hi, p.y);
  EXPECT_NEAR(lo, 0, 0.02f);
  EXPECT_NEAR(hi, 1.8f, 0.1f);
}

TEST(GoalNet, GridHasStableIndicesAtKnownPlaces) {
  NetLayout L;
  MeshData net = BuildNet(L);
  ASSERT_EQ(static_cast<int>(net.positions.size()), L.vertexCount());
  EXPECT_EQ(L.vertexCount(), 25 * 13 + 2 * 8 * 9);
  ExpectOneWinding(net, "net");
  using namespace GoalDims;
  // Back grid: row 0 hangs from the crossbar, the last row lies on the ground at the back.
  EXPECT_NEAR(net.positions[L.backIndex(0, 0)].y, Height, 1e-4f);
  EXPECT_NEAR(net.positions[L.backIndex(0, 0)].z, -HalfWidth, 1e-4f);
  EXPECT_NEAR(net.positions[L.backIndex(L.backCols - 1, 0)].z, HalfWidth, 1e-4f);
  Vector3 back = net.positions[L.backIndex(12, L.backRows - 1)];
  EXPECT_NEAR(back.x, Depth, 1e-4f);
  EXPECT_NEAR(back.y, 0, 1e-4f);
  // Side grids: column 0 runs up the post, row 0 along the ground.
  EXPECT_NEAR(net.positions[L.sideIndex(0, 0, L.sideRows - 1)].y, Height, 1e-4f);
  EXPECT_NEAR(net.positions[L.sideIndex(1, 3, 0)].z, HalfWidth, 1e-4f);
  // Building again gives the same vertices in the same order (the bulge keeps its copy by index).
  MeshData again = BuildNet(L);
  EXPECT_EQ(again.positions, net.positions);
  EXPECT_EQ(again.indices, net.indices);
  // Normals face the inside of the goal: toward the mouth (-x) or toward the middle.
  EXPECT_LT(net.normals[L.backIndex(5, L.backRows - 2)].x, 0);
  EXPECT_GT(net.normals[L.sideIndex(0, 2, 2)].z, 0);
  EXPECT_LT(net.normals[L.sideIndex(1, 2, 2)].z, 0);
}

TEST(Crowd, AtLeastTwoThousandFiguresInAFewSectionsOnTheStands) {
  Color home{1, 0, 0, 1}, away{0, 0, 1, 1};
  auto sections = BuildCrowd({home, away});
  EXPECT_GE(CrowdCount(sections), 2000u);
  EXPECT_GE(sections.size(), 3u);
  EXPECT_LE(sections.size(), 8u);
  std::set<std::string> names;
  for (const CrowdSectionPlan& s : sections) {
    EXPECT_TRUE(names.insert(s.name).second) << s.name;
    std::set<float> phases;
    int coloured = 0;
    for (const CrowdFigure& f : s.figures) {
      Vector3 world = s.position + f.offset;
      // On a stand: clear of the pitch and its boards, off the ground.
      EXPECT_TRUE(std::abs(world.x) > StadiumDims::BoardsX || std::abs(world.z) > StadiumDims::BoardsZ) << s.name;
      EXPECT_GT(world.y, 0.3f);
      phases.insert(f.phase);
      if (f.tint.r > f.tint.b * 2 || f.tint.b > f.tint.r * 2) ++coloured;
    }
    EXPECT_GT(phases.size(), s.figures.size() / 2) << s.name << ": figures keep their own time offsets";
    EXPECT_GT(coloured, 0) << s.name;
  }
  // The same seed lays out the same crowd.
  auto again = BuildCrowd({home, away});
  ASSERT_EQ(again.size(), sections.size());
  EXPECT_EQ(again[0].figures.size(), sections[0].figures.size());
  EXPECT_EQ(again[0].figures[10].offset, sections[0].figures[10].offset);
}

TEST(Pitch, MarkingsSitOnTheStandardPlaces) {
  int segments = 0, arcs = 0, spots = 0;
  for (const Marking& m : PitchMarkings()) {
    segments += m.kind == Marking::Segment;
    arcs += m.kind == Marking::Arc;
    spots += m.kind == Marking::Spot;
  }
  EXPECT_EQ(segments, 5 + 2 * 6);  // boundary, halfway, two penalty and two goal areas
  EXPECT_EQ(arcs, 1 + 2 + 4);      // centre circle, penalty arcs, corners
  EXPECT_EQ(spots, 3);
  MeshData ground = BuildPitchGround();
  float maxX = 0, maxZ = 0;
  for (auto& p : ground.positions) maxX = std::max(maxX, std::abs(p.x)), maxZ = std::max(maxZ, std::abs(p.z));
  EXPECT_GT(maxX, PitchDims::HalfLength);
  EXPECT_GT(maxZ, PitchDims::HalfWidth);
  for (const MeshData& m : {ground, BuildPitchLines(), BuildGoalFrame(), BuildBoards(), BuildStands(), BuildFloodlights()})
    ExpectOneWinding(m, "stadium part");
}

// The boards are drawn in the blended pass (with the shadows): anything less
// than opaque in their picture or their vertices would let the stands show through.
TEST(Stadium, BoardsAreOpaqueThoughDrawnBlended) {
  const platform::Image img = DrawBoardTexture();
  int seeThrough = 0;
  for (size_t i = 3; i < img.rgba.size(); i += 4) seeThrough += img.rgba[i] != 255;
  EXPECT_EQ(seeThrough, 0);
  const MeshData boards = BuildBoards();
  for (const Color& c : boards.colors) ASSERT_EQ(c.a, 1.f);
}

TEST(Pitch, RadarPictureShowsTheCentreCircleWhereTheMinimapPutsTheOrigin) {
  auto img = RasterizePitch(400, 274, true);
  // The origin maps to (200, 0.342 * 400); the centre circle (9.15) passes
  // 9.15 / 110 * 400 = 33 px to its right: a white line there.
  auto px = [&](int x, int y) { return &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4]; };
  int cy = static_cast<int>(0.342f * 400);
  EXPECT_GT(px(233, cy)[0], 200);
  EXPECT_LT(px(216, cy)[0], 150);  // grass inside the circle
}

TEST(Radar, TheBallNeverLooksLikeAWhiteKitsMarker) {
  auto centre = [](const platform::Image& img) { return img.rgba[(static_cast<size_t>(16) * img.width + 16) * 4]; };
  const platform::Image white = DrawRadarMarker({1, 1, 1, 1});
  const platform::Image ball = DrawRadarBall();
  EXPECT_GT(centre(white), 200);
  EXPECT_LT(centre(ball), 60);
}

}  // namespace
}  // namespace content
