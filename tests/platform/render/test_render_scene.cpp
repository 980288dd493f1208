// Drawing a lit test scene in a real GL context and checking pixels where a
// fault would show: the ground, a figure's kit, instanced crowd figures, a
// blob shadow, a blended surface, the sky, and cutting between cameras.
#include <epoxy/gl.h>

#include <filesystem>

#include "GLFixture.h"
#include "platform/anim/Animation.h"
#include "platform/core/Debug.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Textures.h"

using namespace platform;

namespace rendertest {
namespace {

const Color kGround{0.25f, 0.62f, 0.25f, 1};
const Color kKit{0.85f, 0.1f, 0.1f, 1};
const Color kCrowd{0.15f, 0.25f, 0.9f, 1};
const Color kSky{0.49f, 0.67f, 0.86f, 1};

GameObject* Part(const char* name, Transform* parent, const char* mesh, Vector3 pos, Vector3 scale, Color c) {
  GameObject* go = CreateObject(name, parent);
  go->transform()->setLocalPosition(pos);
  go->transform()->setLocalScale(scale);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh.id = mesh;
  r->color = c;
  return go;
}

// A figure whose bones carry their own meshes, the way the player model does.
GameObject* Figure(const char* name, Vector3 at, Color kit) {
  GameObject* root = CreateObject(name);
  root->transform()->setPosition(at);
  GameObject* body = CreateObject("Body", root->transform());
  body->transform()->setLocalPosition({0, 0.9f, 0});
  Part("Torso", body->transform(), "box", {0, 0.35f, 0}, {0.5f, 0.7f, 0.3f}, kit);
  Part("Legs", body->transform(), "box", {0, -0.45f, 0}, {0.4f, 0.9f, 0.25f}, {0.95f, 0.95f, 0.95f, 1});
  GameObject* head = CreateObject("Head", body->transform());
  head->transform()->setLocalPosition({0, 0.85f, 0});
  Part("Skull", head->transform(), "sphere", {0, 0, 0}, {0.3f, 0.3f, 0.3f}, {0.9f, 0.7f, 0.55f, 1});
  for (int side = -1; side <= 1; side += 2) {
    GameObject* arm = CreateObject(side < 0 ? "ArmL" : "ArmR", body->transform());
    arm->transform()->setLocalPosition({0.32f * side, 0.65f, 0});
    Part("Sleeve", arm->transform(), "capsule", {0, -0.3f, 0}, {0.2f, 0.3f, 0.2f}, kit);
  }
  root->AddComponent<BlobShadow>()->radius = 0.6f;
  auto* anim = root->AddComponent<Animation>();
  anim->clips = {{"figure_test"}};
  anim->clip = "wave";
  return root;
}

class RenderScene : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    if (HasFatalFailure()) return;
    GameObject* camObj = CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    // Pitched 30 degrees down, looking at the centre spot.
    camObj->transform()->setPosition({0, 12, -12 / std::tan(30 * kDeg2Rad)});
    camObj->transform()->setEulerAngles({30, 0, 0});
    cam = camObj->AddComponent<Camera>();
    cam->clearColor = kSky;

    GameObject* sun = CreateObject("Sun");
    sun->transform()->setEulerAngles({50, 30, 0});
    sun->AddComponent<Light>();
    CreateObject("Settings")->AddComponent<RenderSettings>();

    Part("Pitch", nullptr, "plane", {0, 0, 0}, {110, 1, 75}, {1, 1, 1, 1})->GetComponent<MeshRenderer>()->material.color =
        kGround;
    figure = Figure("Player", {4, 0, 0}, kKit);

    // A row of spectators in one instanced draw.
    GameObject* stand = CreateObject("Crowd");
    stand->transform()->setPosition({0, 0, 14});
    auto* crowd = stand->AddComponent<InstancedMeshRenderer>();
    crowd->mesh.id = "box";
    std::vector<MeshInstance> people;
    for (int i = 0; i < 200; ++i)
      people.push_back({{-10 + 0.1f * i, 0.8f, 0}, Euler(0, 15.0f * i, 0), {0.4f, 1.6f, 0.3f}, kCrowd});
    crowd->SetInstances(people);

    GameObject* ball = Part("Ball", nullptr, "sphere", {-3, 1, -2}, {0.5f, 0.5f, 0.5f}, {1, 1, 1, 1});
    auto* shadow = ball->AddComponent<BlobShadow>();
    shadow->radius = 0.9f;
    shadow->strength = 0.7f;

    // Half-transparent white card standing on the pitch, facing the camera.
    glass = Part("Glass", nullptr, "quad", {-7, 1, 2}, {2, 2, 1}, {1, 1, 1, 0.5f});
    glass->GetComponent<MeshRenderer>()->material.alpha = AlphaMode::Transparent;
  }

  Vector3 Screen(Vector3 world) const {
    Vector3 p = cam->WorldToScreenPoint(world);
    return {p.x, kHeight - p.y, p.z};  // image rows run from the top
  }
  Color At(const Image& img, Vector3 world) const {
    Vector3 p = Screen(world);
    return PixelAt(img, static_cast<int>(p.x), static_cast<int>(p.y));
  }

  Camera* cam = nullptr;
  GameObject* figure = nullptr;
  GameObject* glass = nullptr;
};

::testing::AssertionResult Greenish(Color c) {
  if (c.g > c.r + 0.1f && c.g > c.b + 0.1f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << c.r << ", " << c.g << ", " << c.b << ") is not ground green";
}

TEST_F(RenderScene, LitSceneShowsGroundKitCrowdShadowAndSky) {
  Frame();  // first frame uploads everything
  Image img = Frame();
  ASSERT_EQ(img.width, kWidth);
  ASSERT_EQ(img.height, kHeight);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

  Color centre = PixelAt(img, kWidth / 2, kHeight / 2);
  EXPECT_TRUE(Greenish(centre));

  Color kit = At(img, {4, 1.25f, 0});
  EXPECT_GT(kit.r, 0.45f);
  EXPECT_LT(kit.g, 0.2f);
  EXPECT_LT(kit.b, 0.2f);

  Color fan = At(img, {0, 1.0f, 14});
  EXPECT_GT(fan.b, fan.r + 0.2f) << fan.r << " " << fan.g << " " << fan.b;

  // Under the raised ball the ground is darker than a metre to the side.
  Color shade = At(img, {-3, 0, -2}), open = At(img, {-3, 0, -4});
  EXPECT_TRUE(Greenish(open));
  EXPECT_LT(shade.g, open.g * 0.8f) << shade.g << " vs " << open.g;

  // The card shows the ground through it: lighter than the ground, greener than white.
  Color card = At(img, {-7, 1, 2});
  EXPECT_GT(card.r, open.r + 0.15f);
  EXPECT_GT(card.g, card.b);

  // Above the horizon: exactly the clear colour.
  Color sky = PixelAt(img, kWidth / 2, 2);
  EXPECT_NEAR(sky.r, kSky.r, 1.5f / 255);
  EXPECT_NEAR(sky.g, kSky.g, 1.5f / 255);
  EXPECT_NEAR(sky.b, kSky.b, 1.5f / 255);

  const RenderStats& stats = Renderer::Current()->stats();
  EXPECT_GE(stats.instances, 200);
  for (auto& e : Debug::Entries()) EXPECT_FALSE(e.error) << e.text;
}

TEST_F(RenderScene, ScreenshotIsSavedAsPngOfTheFrame) {
  Frame();
  std::string file = OutputPath("render_lit_scene.png");
  std::filesystem::remove(file);
  ASSERT_TRUE(ScreenCapture::Request(file));
  Image shown = Frame();
  Image saved;
  std::string error;
  ASSERT_TRUE(Textures::LoadPng(file, &saved, &error)) << error;
  ASSERT_EQ(saved.width, kWidth);
  ASSERT_EQ(saved.height, kHeight);
  EXPECT_EQ(saved.rgba, shown.rgba);
  EXPECT_TRUE(Greenish(PixelAt(saved, kWidth / 2, kHeight / 2)));

  ASSERT_TRUE(ScreenCapture::Request(OutputPath("render_lit_scene_x2.png"), 2));
  Frame();
  ASSERT_TRUE(Textures::LoadPng(OutputPath("render_lit_scene_x2.png"), &saved, &error)) << error;
  EXPECT_EQ(saved.width, 2 * kWidth);
}

TEST_F(RenderScene, TheEnabledCameraOfHighestDepthDraws) {
  GameObject* up = CreateObject("SkyCam");
  up->transform()->setPosition({0, 5, 0});
  up->transform()->setEulerAngles({-60, 0, 0});  // looking up: only sky
  auto* skyCam = up->AddComponent<Camera>();
  skyCam->depth = 5;
  skyCam->clearColor = {1, 0, 1, 1};
  skyCam->setEnabled(false);

  EXPECT_TRUE(Greenish(PixelAt(Frame(), kWidth / 2, kHeight / 2)));
  skyCam->setEnabled(true);
  Color c = PixelAt(Frame(), kWidth / 2, kHeight / 2);
  EXPECT_NEAR(c.r, 1, 0.01f);
  EXPECT_NEAR(c.g, 0, 0.01f);
  up->SetActive(false);
  EXPECT_TRUE(Greenish(PixelAt(Frame(), kWidth / 2, kHeight / 2)));
}

// A cut-out card beside the figure: its left half clear, its right half kit red.
GameObject* CutOutCard() {
  Image half;
  half.resize(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) half.set(x, y, x < 4 ? Color{1, 1, 1, 0} : Color{1, 1, 1, 1});
  Textures::Add("test/half_clear", half, {false, false});
  GameObject* card = Part("Card", nullptr, "quad", {9, 1, 2}, {2, 2, 1}, kKit);
  Material& m = card->GetComponent<MeshRenderer>()->material;
  m.alpha = AlphaMode::Cutout;
  m.texture.id = "test/half_clear";
  return card;
}

// Cut-out surfaces have a program of their own, built at their first draw:
// plain and instanced, the pixels under half alpha drop and show the ground.
TEST_F(RenderScene, CutOutCardsDropTheirClearHalf) {
  const Material& m = CutOutCard()->GetComponent<MeshRenderer>()->material;
  auto* row = CreateObject("CutOutRow")->AddComponent<InstancedMeshRenderer>();
  row->mesh.id = "quad";
  row->material = m;
  row->SetInstances({{{0, 1, 6}, Euler(0, 0, 0), {2, 2, 1}, kKit}});

  Frame();
  Image img = Frame();
  for (Vector3 centre : {Vector3(9, 1, 2), Vector3(0, 1, 6)}) {
    SCOPED_TRACE(centre.x);
    Color a = At(img, centre + Vector3(-0.5f, 0, 0)), b = At(img, centre + Vector3(0.5f, 0, 0));
    EXPECT_NE(Greenish(a), Greenish(b)) << "one half shows the ground, the other the card";
    Color kept = Greenish(a) ? b : a;
    EXPECT_GT(kept.r, 0.45f);
    EXPECT_LT(kept.g, 0.2f);
  }
  for (auto& e : Debug::Entries()) EXPECT_FALSE(e.error) << e.text;
}

bool Kitish(Color c) { return c.r > 0.45f && c.g < 0.2f && c.b < 0.2f; }

// Instances beyond the far distance show the far mesh (here a quad of 2
// triangles for a box of 12), each where it stands; with no far distance, or
// one beyond them all, every instance shows the full mesh.
TEST_F(RenderScene, FarInstancesShowTheFarMesh) {
  auto* rows = CreateObject("Rows")->AddComponent<InstancedMeshRenderer>();
  rows->mesh.id = "box";
  rows->farMesh.id = "quad";
  const Vector3 nearSpot{-3, 1, 0}, farSpot{3, 1.5f, 16};  // about 23 and 38 from the eye
  rows->SetInstances({{nearSpot, Euler(0, 0, 0), Vector3(1.5f), kKit}, {farSpot, Euler(0, 0, 0), Vector3(3), kKit}});
  const struct {
    float farDistance;
    long fewerTriangles;
  } cases[] = {{0, 0}, {30, 10}, {100, 0}};
  long allNear = -1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.farDistance);
    rows->farDistance = c.farDistance;
    Image img = Frame();
    const long triangles = Renderer::Current()->stats().triangles;
    if (allNear < 0) allNear = triangles;
    EXPECT_EQ(triangles, allNear - c.fewerTriangles);
    for (Vector3 spot : {nearSpot, farSpot}) {
      const Color px = At(img, spot);  // the kit's red, lit or in shade, not the ground behind
      EXPECT_TRUE(px.r > px.g + 0.15f && px.r > px.b + 0.15f) << spot.z << ": " << px.r << " " << px.g << " " << px.b;
    }
  }
  for (auto& e : Debug::Entries()) EXPECT_FALSE(e.error) << e.text;
}

// Fog has programs of its own, switched as the setting changes: far ground
// and crowd (plain and instanced draws) take the fog colour only while it is
// on, the near ground never, and a cut-out card keeps dropping its clear half.
TEST_F(RenderScene, FogFollowsTheSettingFrameByFrame) {
  auto* settings = FindObjectOfType<RenderSettings>();
  settings->fogColor = {0.9f, 0.1f, 0.9f, 1};
  settings->fogStart = 28;  // past the card, short of the crowd
  settings->fogEnd = 35;
  CutOutCard();
  auto fogged = [](Color c) { return c.r > 0.8f && c.g < 0.2f && c.b > 0.8f; };
  const Vector3 farGround{-6, 0, 30}, nearGround{0, 0, -8}, crowd{0, 1.2f, 14};
  for (bool on : {false, true, false, true}) {
    SCOPED_TRACE(on ? "fog on" : "fog off");
    settings->fog = on;
    Image img = Frame();
    EXPECT_EQ(fogged(At(img, farGround)), on);
    EXPECT_EQ(fogged(At(img, crowd)), on);
    EXPECT_TRUE(Greenish(At(img, nearGround)));
    Color a = At(img, Vector3(8.5f, 1, 2)), b = At(img, Vector3(9.5f, 1, 2));
    EXPECT_NE(Greenish(a), Greenish(b)) << "one half of the card shows the ground, the other the card";
  }
  for (auto& e : Debug::Entries()) EXPECT_FALSE(e.error) << e.text;
}

TEST_F(RenderScene, ArmRaisedByTheWaveClipMovesItsPixels) {
  // Close up on the figure. The right sleeve hangs at rest; half way through
  // "wave" it is turned up by 120 degrees, uncovering the spot beside the hip.
  cam->transform()->setPosition({4, 1.5f, -4});
  cam->transform()->setEulerAngles({0, 0, 0});
  Animation* anim = figure->GetComponent<Animation>();
  anim->playAutomatically = false;
  Vector3 hip = {4.36f, 1.2f, 0};
  Color before = At(Frame(), hip);
  anim->Play("wave");
  anim->state("wave")->setNormalizedTime(0.5f);
  ScreenCapture::Request(OutputPath("render_figure_wave.png"));
  Color after = At(Frame(), hip);
  EXPECT_TRUE(Kitish(before)) << "the sleeve should hang at the hip: " << before.r << " " << before.g << " " << before.b;
  EXPECT_FALSE(Kitish(after)) << "the raised sleeve should uncover the hip";
}

TEST_F(RenderScene, RewrittenMeshIsUploadedAgain) {
  GameObject* sheet = Part("Sheet", nullptr, "grid", {0, 0.05f, -6}, {4, 1, 4}, {1, 1, 0, 1});
  Frame();
  Color flat = At(Frame(), {0, 0.05f, -6});
  EXPECT_GT(flat.r, 0.5f);
  // Lift the whole sheet out of view of that spot: it must no longer cover it.
  Mesh* m = sheet->GetComponent<MeshRenderer>()->EditableMesh();
  std::vector<Vector3> v = m->vertices();
  for (auto& p : v) p.x += 3;
  m->SetVertices(v);
  m->RecalculateNormals();
  Color moved = At(Frame(), {0, 0.05f, -6});
  EXPECT_TRUE(Greenish(moved));
}

}  // namespace
}  // namespace rendertest
