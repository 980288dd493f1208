// Opaque renderers sharing a mesh and material are drawn as one instanced
// call. Grouping is checked on its own; then a row of figures is changed one
// way at a time and the batched picture must match the one drawn a call per
// renderer, and must show the change (a batch left stale would not).
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "GLFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawBatches.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"

using namespace platform;

namespace rendertest {
namespace {

// --- grouping -----------------------------------------------------------

struct GroupCase {
  const char* name;
  struct In {
    int mesh, material;
    float distance;
    bool alone = false;
  };
  std::vector<In> entries;
  std::vector<std::vector<uint32_t>> batches;  // the entries' indices, batch by batch
};

TEST(DrawBatches, GroupByMeshAndMaterialNearToFar) {
  Mesh meshes[2];
  Material materials[5];
  materials[1].color = {1, 0, 0, 1};
  materials[2].texture.id = "grass";
  materials[3].alpha = AlphaMode::Cutout;
  // materials[4]: equal to the first, another object
  const GroupCase cases[] = {
      {"one mesh, one material: one batch, near first", {{0, 0, 5}, {0, 0, 1}, {0, 0, 3}}, {{1, 2, 0}}},
      {"colours apart", {{0, 0, 1}, {0, 1, 2}, {0, 0, 3}}, {{0, 2}, {1}}},
      {"textures apart", {{0, 0, 2}, {0, 2, 1}}, {{1}, {0}}},
      {"cut-out apart", {{0, 3, 1}, {0, 0, 2}}, {{0}, {1}}},
      {"meshes apart, nearest batch first", {{0, 0, 9}, {1, 0, 4}, {0, 0, 7}, {1, 0, 8}}, {{1, 3}, {2, 0}}},
      {"equal materials held apart still group", {{0, 0, 1}, {0, 4, 2}}, {{0, 1}}},
      {"one kept alone", {{0, 0, 1}, {0, 0, 2, true}, {0, 0, 3}}, {{0, 2}, {1}}},
      {"nothing to draw", {}, {}},
  };
  for (const GroupCase& c : cases) {
    std::vector<BatchEntry> entries;
    for (uint32_t i = 0; i < c.entries.size(); ++i) {
      const auto& e = c.entries[i];
      entries.push_back({&meshes[e.mesh], &materials[e.material], e.distance, i, e.alone});
    }
    DrawBatches batcher;
    batcher.Group(entries);
    std::vector<std::vector<uint32_t>> got;
    for (const DrawBatch& b : batcher.batches()) {
      got.emplace_back();
      for (uint32_t k = b.begin; k < b.end; ++k) got.back().push_back(entries[k].item);
    }
    EXPECT_EQ(got, c.batches) << c.name;
  }
}

// --- drawing --------------------------------------------------------------

class BatchedFigures : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    if (HasFatalFailure()) return;
    figures.clear();
    GameObject* camObj = CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform()->setPosition({0, 3, -9});
    camObj->transform()->setEulerAngles({12, 0, 0});
    camObj->AddComponent<Camera>()->clearColor = {0.49f, 0.67f, 0.86f, 1};
    GameObject* sun = CreateObject("Sun");
    sun->transform()->setEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    CreateObject("Settings")->AddComponent<RenderSettings>();
    Piece("Ground", nullptr, "plane", {0, 0, 0}, {30, 1, 30})->material.color = {0.25f, 0.62f, 0.25f, 1};
    // Four figures sharing their meshes, turned apart, parts scaled evenly
    // (as the player model's are), standing a little above the ground: a face
    // level with it would show whichever was drawn last, and batching changes the order.
    for (int i = 0; i < 4; ++i) {
      GameObject* root = CreateObject("Figure" + std::to_string(i));
      root->transform()->setPosition({-4.5f + 3 * i, 0, 0});
      root->transform()->setEulerAngles({0, 35.0f * i, 0});
      figures.push_back(root);
      Piece("Torso", root->transform(), "box", {0, 1.3f, 0}, Vector3(0.8f))->color = {0.85f, 0.1f, 0.1f, 1};
      Piece("Legs", root->transform(), "box", {0, 0.47f, 0}, Vector3(0.6f))->color = {0.95f, 0.95f, 0.95f, 1};
      Piece("Head", root->transform(), "sphere", {0, 2.05f, 0}, Vector3(0.5f))->color = {0.9f, 0.7f, 0.55f, 1};
    }
  }

  MeshRenderer* Piece(const std::string& name, Transform* parent, const char* mesh, Vector3 pos, Vector3 scale) {
    GameObject* go = CreateObject(name, parent);
    go->transform()->setLocalPosition(pos);
    go->transform()->setLocalScale(scale);
    auto* r = go->AddComponent<MeshRenderer>();
    r->mesh.id = mesh;
    return r;
  }
  MeshRenderer* Part(int figure, const char* name) {
    return figures[figure]->transform()->Find(name)->gameObject()->GetComponent<MeshRenderer>();
  }

  // The frame batched (with what was batched) and again a call per renderer.
  struct Pair {
    Image batched, plain;
    int batchedRenderers = 0;
  };
  Pair Draw() {
    Pair p;
    p.batched = Frame();
    p.batchedRenderers = Renderer::Current()->stats().batched;
    Renderer::Current()->SetBatching(false);
    p.plain = Frame();
    Renderer::Current()->SetBatching(true);
    return p;
  }

  std::vector<GameObject*> figures;
};

// Pixels whose channels differ by more than `tolerance` (0..255).
int Differing(const Image& a, const Image& b, int tolerance) {
  if (a.width != b.width || a.height != b.height) return a.width * a.height + 1;
  int n = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    for (int c = 0; c < 3; ++c)
      if (std::abs(a.rgba[i + c] - b.rgba[i + c]) > tolerance) {
        ++n;
        break;
      }
  return n;
}

TEST_F(BatchedFigures, ChangedFigureIsDrawnAsItIsNow) {
  struct Change {
    const char* name;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"moves", [this] { figures[1]->transform()->setPosition({-1.5f, 0, 3}); }},
      {"turns", [this] { figures[2]->transform()->setEulerAngles({0, 200, 0}); }},
      {"grows", [this] { figures[0]->transform()->setLocalScale(Vector3(1.3f)); }},
      {"stretches unevenly", [this] { Part(0, "Head")->transform()->setLocalScale({1.2f, 0.3f, 0.6f}); }},
      {"is mirrored", [this] { figures[3]->transform()->setLocalScale({-1, 1, 1}); }},
      {"is tinted", [this] { Part(1, "Torso")->color = {0.1f, 0.2f, 0.9f, 1}; }},
      {"changes material", [this] { Part(2, "Legs")->material.color = {0.1f, 0.1f, 0.1f, 1}; }},
      {"changes mesh", [this] { Part(3, "Head")->mesh.id = "box"; }},
      {"renderer disabled", [this] { Part(0, "Head")->setEnabled(false); }},
      {"hidden", [this] { figures[1]->SetActive(false); }},
      {"destroyed", [this] { Destroy(figures[2]); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    Pair before = Draw();
    EXPECT_GT(before.batchedRenderers, 0) << "the figures' parts should be batched";
    EXPECT_EQ(Differing(before.batched, before.plain, 3), 0);
    c.apply();
    Frame();  // a destroyed object goes at the end of the frame
    Pair after = Draw();
    ScreenCapture::Request(OutputPath(std::string("batched_") + c.name + ".png"));
    Frame();
    EXPECT_GT(Differing(before.batched, after.batched, 24), 50) << "the change should show";
    EXPECT_EQ(Differing(after.batched, after.plain, 3), 0) << "batched and plain pictures should agree";

  }
}

}  // namespace
}  // namespace rendertest
