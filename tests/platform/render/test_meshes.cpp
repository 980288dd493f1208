// Primitives, the mesh registry, rewritable meshes and materials from scene files.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Textures.h"

using namespace platform;

namespace {

// Exercises primitives, the mesh and texture registries, vertex rewriting, renderer mesh lookup
// and scene-file fields through direct calls, with no drawing. The registries, the Debug log and
// the Runtime are shared by the whole process, so the fixture empties them before each test. That
// lets a test count its errors from zero with ErrorCount and reuse ids without meeting leftovers.
// The registry tests mostly add or name an asset, ask for it again, and compare pointers or
// versions to tell a shared object from a new one.
class MeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::Get().Reset();
    Debug::SetEcho(false);
    Debug::Clear();
    Meshes::Clear();
    Textures::Clear();
  }
  void TearDown() override {
    Runtime::Get().Reset();
    Meshes::Clear();
    Textures::Clear();
  }
  static int ErrorCount() {
    int n = 0;
    // A true flag adds one, so ordinary log entries leave the count alone.
    for (auto& e : Debug::Entries()) n += e.error;
    return n;
  }
};

// Every triangle's front (cross(b - a, c - a)) faces away from the shape's middle,
// the way its vertex normals point.
TEST_F(MeshTest, PrimitivesAreClosedOutwardFacingAndConsistent) {
  // Flat shapes are left out on purpose: all of a plane lies at y = 0, through the origin, so the
  // outward test below would give a dot product of 0.
  const char* names[] = {"box", "sphere", "capsule", "cylinder"};
  for (const char* name : names) {
    MeshData m;
    ASSERT_TRUE(Primitives::ByName(name, &m)) << name;
    std::string why;
    ASSERT_TRUE(IsValidMesh(m, &why)) << name << ": " << why;
    ASSERT_FALSE(m.indices.empty());
    for (size_t i = 0; i < m.indices.size(); i += 3) {
      Vector3 a = m.positions[m.indices[i]], b = m.positions[m.indices[i + 1]], c = m.positions[m.indices[i + 2]];
      Vector3 face = glm::cross(b - a, c - a);
      // Checked before the direction, so a triangle collapsed to a line or point is reported as
      // such and not as one facing inward.
      ASSERT_GT(glm::length(face), 0) << name << " triangle " << i / 3;
      // The shapes are centred on the origin, so a triangle's centroid doubles as its outward
      // direction. On top of the box the centroid has y = 0.5 and the face points to +y, giving a
      // positive product; swapping two indices would turn it negative.
      ASSERT_GT(glm::dot(face, (a + b + c) / 3.0f), 0) << name << " triangle " << i / 3;
    }
    for (auto& n : m.normals) ASSERT_NEAR(glm::length(n), 1, 1e-4f) << name;
  }
}

TEST_F(MeshTest, PrimitiveSizes) {
  const struct {
    const char* name;
    Vector3 lo, hi;
  } rows[] = {
      {"box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
      {"capsule", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {"cylinder", {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}},
      {"plane", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
      {"grid:4x2", {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}},
  };
  for (auto& row : rows) {
    MeshData m;
    ASSERT_TRUE(Primitives::ByName(row.name, &m)) << row.name;
    // The bounds start inside out, so the first vertex replaces both and a mesh without vertices
    // fails the comparison.
    Vector3 lo(1e9f), hi(-1e9f);
    for (auto& p : m.positions) lo = glm::min(lo, p), hi = glm::max(hi, p);
    // This is the distance between corners, not a check per axis; the slack leaves room for round
    // shapes built from flat facets.
    EXPECT_NEAR(glm::length(lo - row.lo), 0, 0.02f) << row.name;
    EXPECT_NEAR(glm::length(hi - row.hi), 0, 0.02f) << row.name;
  }
  MeshData grid;
  ASSERT_TRUE(Primitives::ByName("grid:4x2", &grid));
  // 4 x 2 cells need 5 x 3 = 15 vertices, because neighbouring cells share them. Each cell has two
  // triangles, hence 8 * 6 = 48 indices.
  EXPECT_EQ(grid.positions.size(), 15u);
  EXPECT_EQ(grid.indices.size(), 4u * 2 * 6);
  // The parser has to refuse a zero count, a missing count and trailing text, as well as names it
  // does not know.
  for (const char* bad : {"grid:0x3", "grid:3", "grid:2x2x", "cone", ""}) EXPECT_FALSE(Primitives::ByName(bad, &grid)) << bad;
}

TEST_F(MeshTest, RegistryHoldsAddedMeshesAndPrimitivesAndRefusesBrokenOnes) {
  MeshData tri;
  tri.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  tri.indices = {0, 1, 2};
  auto added = Meshes::Add("tri", tri);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(Meshes::Get("tri"), added);
  EXPECT_NE(Meshes::Get("sphere"), nullptr);
  EXPECT_EQ(Meshes::Get("sphere"), Meshes::Get("sphere"));  // built once
  EXPECT_EQ(Meshes::Get("nothing"), nullptr);
  EXPECT_TRUE(Meshes::Exists("tri") && Meshes::Exists("box") && !Meshes::Exists("nothing"));

  // Only positions 0 to 2 exist, so index 7 would read past the end.
  tri.indices = {0, 1, 7};
  EXPECT_EQ(Meshes::Add("broken", tri), nullptr);
  tri.indices = {0, 1, 2};
  // The indices are whole again, which leaves one normal for three positions as the only fault.
  tri.normals = {{0, 0, -1}};
  EXPECT_EQ(Meshes::Add("short normals", tri), nullptr);
  EXPECT_EQ(ErrorCount(), 2);
  EXPECT_FALSE(Meshes::Exists("broken"));
}

TEST_F(MeshTest, AddingAnIdAgainChangesTheMeshThatIsAlreadyDrawn) {
  MeshData tri;
  tri.positions = {{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
  tri.indices = {0, 1, 2};
  auto first = Meshes::Add("kit", tri);
  // Read before the second Add, which changes this same object in place.
  const unsigned before = first->version();
  tri.positions[2] = {2, 0, 0};
  auto second = Meshes::Add("kit", tri);
  // A renderer holding the first keeps the same mesh and sees the new shape.
  EXPECT_EQ(second, first);
  EXPECT_GT(first->version(), before);
  EXPECT_EQ(first->data().positions[2], Vector3(2, 0, 0));
}

TEST_F(MeshTest, RewrittenVerticesGetNewNormalsAndANewVersion) {
  // A net-like grid facing +y; pushing its middle vertex down tilts the
  // normals around it toward the middle, and leaves far corners upright.
  auto mesh = std::make_shared<Mesh>(Primitives::Grid(2, 2));
  unsigned v0 = mesh->version();
  // A copy is edited and handed back, since the mesh can only raise its version when it is told
  // about the change.
  std::vector<Vector3> verts = mesh->vertices();
  verts[4].y = -0.5f;  // the middle of a 3 x 3 grid
  mesh->SetVertices(verts);
  mesh->RecalculateNormals();
  EXPECT_GT(mesh->version(), v0);
  const auto& n = mesh->normals();
  EXPECT_NEAR(glm::length(n[4] - Vector3(0, 1, 0)), 0, 1e-4f);  // symmetric: still straight up
  // Vertices run row by row along x, so 1 and 7 are the middles of the -z and +z edges and 3 is
  // the middle of the -x edge. Ground falling toward the centre tips each normal toward the
  // centre.
  EXPECT_GT(n[1].z, 0.1f);   // the edge at -z leans toward the dip at +z
  EXPECT_LT(n[7].z, -0.1f);
  EXPECT_GT(n[3].x, 0.1f);
  for (auto& v : n) EXPECT_NEAR(glm::length(v), 1, 1e-4f);
}

TEST_F(MeshTest, EditableMeshIsTheRenderersOwnCopy) {
  GameObject* a = CreateObject("NetA");
  GameObject* b = CreateObject("NetB");
  auto* ra = a->AddComponent<MeshRenderer>();
  auto* rb = b->AddComponent<MeshRenderer>();
  ra->mesh.id = rb->mesh.id = "grid";
  // Taken through the other renderer, so it stays the registry's mesh after the first one gets its
  // own.
  Mesh* shared = rb->sharedMesh();
  ASSERT_NE(shared, nullptr);
  Mesh* own = ra->EditableMesh();
  ASSERT_NE(own, shared);
  EXPECT_EQ(ra->sharedMesh(), own);
  std::vector<Vector3> v = own->vertices();
  // The grid is flat at y = 0, so a 3 turning up in the shared mesh would show that the edit
  // leaked.
  v[0].y = 3;
  own->SetVertices(v);
  EXPECT_FLOAT_EQ(own->vertices()[0].y, 3);
  EXPECT_FLOAT_EQ(shared->vertices()[0].y, 0);
}

TEST_F(MeshTest, UnknownMeshIdIsOneErrorNamingTheObject) {
  auto* r = CreateObject("Stand")->AddComponent<MeshRenderer>();
  r->mesh.id = "stand_mesh";
  EXPECT_EQ(r->sharedMesh(), nullptr);
  // Asked twice because a renderer may look its mesh up again and again; the repeat must not log a
  // second error.
  EXPECT_EQ(r->sharedMesh(), nullptr);
  ASSERT_EQ(ErrorCount(), 1);
  EXPECT_NE(Debug::Entries().back().text.find("\"Stand\""), std::string::npos);
  EXPECT_NE(Debug::Entries().back().text.find("\"stand_mesh\""), std::string::npos);
}

TEST_F(MeshTest, SceneFilesSetMeshAndMaterialAndAreCheckedForAssets) {
  Image img;
  img.resize(2, 2);
  // Registered before loading, because the loader refuses texture ids it cannot find, as the bad
  // rows show.
  ASSERT_NE(Textures::Add("grass", img), nullptr);
  auto load = [](const std::string& fields) {
    return LoadSceneJson(nlohmann::json::parse(R"({"objects": [{"name": "Pitch", "components": [
      {"type": "MeshRenderer", "fields": )" + fields + "}]}]}"),
                         "pitch.json", "");
  };
  LoadedScene ok = load(R"({"mesh": "plane", "color": [1, 0.5, 0.5],
      "material": {"color": "#336633", "texture": "grass", "tiling": [20, 14], "alpha": "cutout", "doubleSided": true}})");
  ASSERT_TRUE(ok.error.empty()) << ok.error;
  auto* r = ok.objects[0]->GetComponent<MeshRenderer>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->mesh.id, "plane");
  EXPECT_EQ(r->material.texture.id, "grass");
  EXPECT_EQ(r->material.alpha, AlphaMode::Cutout);
  EXPECT_TRUE(r->material.doubleSided);
  EXPECT_FLOAT_EQ(r->material.tiling.x, 20);
  // Hex 66 is 102, and 102 / 255 = 0.4. The renderer's own colour is a separate field and keeps
  // its 0.5.
  EXPECT_NEAR(r->material.color.g, 0.4f, 0.01f);
  EXPECT_FLOAT_EQ(r->color.g, 0.5f);

  const struct {
    const char* fields;
    const char* mentions;
  } bad[] = {
      {R"({"mesh": "no_mesh"})", "no_mesh"},
      {R"({"mesh": "box", "material": {"texture": "no_texture"}})", "no_texture"},
      {R"({"mesh": "box", "material": {"colour": [1, 1, 1]}})", "colour"},
      {R"({"mesh": "box", "material": {"alpha": "glass"}})", "alpha"},
  };
  for (auto& row : bad) {
    LoadedScene s = load(row.fields);
    EXPECT_NE(s.error.find(row.mentions), std::string::npos) << s.error;
    EXPECT_NE(s.error.find("pitch.json"), std::string::npos) << s.error;
  }
}

TEST_F(MeshTest, TexturesComeFromPngFilesByIdAndMissingOnesAreOneError) {
  std::filesystem::path root = std::filesystem::path(PITCHSIDE_BINARY_DIR) / "test-output" / "texture-assets";
  Runtime::Get().assetRoot = root.string();
  Image img;
  img.resize(3, 2);
  // One odd pixel in the last corner of a 3 x 2 image makes swapped axes or a flipped picture show
  // up in the byte comparison.
  img.set(2, 1, {1, 0, 0, 1});
  std::string error;
  // The id is the path below the textures folder without its extension, so this file is found as
  // "ui/spot".
  ASSERT_TRUE(Textures::SavePng((root / "textures" / "ui" / "spot.png").string(), img, &error)) << error;
  EXPECT_TRUE(Textures::Exists("ui/spot"));
  auto t = Textures::Get("ui/spot");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->image.width, 3);
  EXPECT_EQ(t->image.rgba, img.rgba);
  EXPECT_EQ(Textures::Get("ui/spot"), t);  // read once

  EXPECT_EQ(Textures::Get("nope"), nullptr);
  EXPECT_EQ(Textures::Get("nope"), nullptr);
  EXPECT_EQ(Textures::Get("../escape"), nullptr);
  EXPECT_FALSE(Textures::Exists("../escape"));
  // One for "nope", although it was asked for twice, and one for the path that climbs out of the
  // folder; Exists adds none.
  EXPECT_EQ(ErrorCount(), 2);
}

TEST_F(MeshTest, InstanceEditsBumpTheVersion) {
  auto* r = CreateObject("Crowd")->AddComponent<InstancedMeshRenderer>();
  unsigned v = r->instancesVersion();
  r->EditInstances().push_back({});
  EXPECT_GT(r->instancesVersion(), v);
  // Read afresh, so the next check proves that SetInstances raises the version by itself.
  v = r->instancesVersion();
  r->SetInstances(std::vector<MeshInstance>(3));
  EXPECT_GT(r->instancesVersion(), v);
  EXPECT_EQ(r->instances().size(), 3u);
}

}  // namespace
