// Frame time of a match-sized scene at 1280 x 720: 25 articulated figures
// playing a clip, a 110 x 75 pitch with lines, two goals (one net rewritten
// every frame, as when the ball bulges it), 5,000 instanced crowd figures on
// four stands, blob shadows and a follow camera on a moving ball.
// Run it from a Release build under a display (scripts/with-display gives
// Xvfb with Mesa's software renderer); it prints fps and the median and p99
// frame times.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/app/Window.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/FollowCamera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"

using namespace platform;

namespace {

MeshRenderer* Part(const char* name, Transform* parent, const char* mesh, Vector3 pos, Vector3 scale, Color c) {
  GameObject* go = CreateObject(name, parent);
  go->transform()->setLocalPosition(pos);
  go->transform()->setLocalScale(scale);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh.id = mesh;
  r->color = c;
  return r;
}

// 15 bones with their own meshes, like the player model; the test clip turns
// Body, Head and both arms.
void Figure(int index, Vector3 at, Color kit) {
  const Color skin{0.88f, 0.68f, 0.52f, 1}, shorts{0.95f, 0.95f, 0.95f, 1}, boot{0.1f, 0.1f, 0.1f, 1};
  GameObject* root = CreateObject("Player" + std::to_string(index));
  root->transform()->setPosition(at);
  root->transform()->setEulerAngles({0, 37.0f * index, 0});
  Transform* body = CreateObject("Body", root->transform())->transform();
  body->setLocalPosition({0, 0.95f, 0});
  Part("Torso", body, "box", {0, 0.3f, 0}, {0.42f, 0.6f, 0.24f}, kit);
  Part("Hips", body, "box", {0, -0.05f, 0}, {0.38f, 0.2f, 0.22f}, shorts);
  Transform* head = CreateObject("Head", body)->transform();
  head->setLocalPosition({0, 0.78f, 0});
  Part("Skull", head, "sphere", {0, 0, 0}, {0.24f, 0.27f, 0.25f}, skin);
  for (int s = -1; s <= 1; s += 2) {
    Transform* arm = CreateObject(s < 0 ? "ArmL" : "ArmR", body)->transform();
    arm->setLocalPosition({0.27f * s, 0.55f, 0});
    Part("UpperArm", arm, "capsule", {0, -0.15f, 0}, {0.1f, 0.16f, 0.1f}, kit);
    Part("LowerArm", arm, "capsule", {0, -0.42f, 0}, {0.09f, 0.14f, 0.09f}, skin);
    Part("Hand", arm, "sphere", {0, -0.6f, 0}, {0.09f, 0.09f, 0.09f}, skin);
    Transform* leg = CreateObject(s < 0 ? "LegL" : "LegR", body)->transform();
    leg->setLocalPosition({0.11f * s, -0.12f, 0});
    Part("UpperLeg", leg, "capsule", {0, -0.2f, 0}, {0.14f, 0.2f, 0.14f}, shorts);
    Part("LowerLeg", leg, "capsule", {0, -0.55f, 0}, {0.11f, 0.2f, 0.11f}, kit);
    Part("Foot", leg, "box", {0, -0.8f, 0.05f}, {0.1f, 0.07f, 0.24f}, boot);
  }
  root->AddComponent<BlobShadow>();
  auto* anim = root->AddComponent<Animation>();
  anim->clips = {{"figure_test"}};
  anim->clip = "wave";
}

void Goal(float x, float turn) {
  GameObject* goal = CreateObject(x < 0 ? "HumanGoal" : "ComputerGoal");
  goal->transform()->setPosition({x, 0, 0});
  goal->transform()->setEulerAngles({0, turn, 0});
  const Color white{1, 1, 1, 1};
  Part("PostL", goal->transform(), "cylinder", {0, 1.22f, -3.72f}, {0.12f, 1.22f, 0.12f}, white);
  Part("PostR", goal->transform(), "cylinder", {0, 1.22f, 3.72f}, {0.12f, 1.22f, 0.12f}, white);
  Part("Bar", goal->transform(), "box", {0, 2.44f, 0}, {0.12f, 0.12f, 7.56f}, white);
  MeshRenderer* net = Part("Net", goal->transform(), "grid:24x12", {1, 1.22f, 0}, {2.44f, 1, 7.32f}, white);
  net->gameObject()->transform()->setLocalEulerAngles({0, 0, 90});
  net->material.doubleSided = true;
  net->material.alpha = AlphaMode::Transparent;
  net->material.color.a = 0.45f;
}

void Crowd(int total) {
  auto figure = Meshes::Add("bench_fan", [] {
    MeshData m;
    auto add = [&m](MeshData part, Vector3 at, Color c) {
      uint32_t base = static_cast<uint32_t>(m.positions.size());
      for (size_t i = 0; i < part.positions.size(); ++i) {
        m.positions.push_back(part.positions[i] + at);
        m.normals.push_back(part.normals[i]);
        m.uvs.push_back(part.uvs[i]);
        m.colors.push_back(c);
      }
      for (uint32_t i : part.indices) m.indices.push_back(base + i);
    };
    add(Primitives::Box({0.34f, 0.5f, 0.22f}), {0, 0.25f, 0}, {0.3f, 0.3f, 0.35f, 1});
    add(Primitives::Box({0.42f, 0.56f, 0.26f}), {0, 0.78f, 0}, {1, 1, 1, 1});
    add(Primitives::Box({0.1f, 0.5f, 0.12f}), {-0.26f, 0.8f, 0}, {1, 1, 1, 1});
    add(Primitives::Box({0.1f, 0.5f, 0.12f}), {0.26f, 0.8f, 0}, {1, 1, 1, 1});
    add(Primitives::Box({0.2f, 0.24f, 0.22f}), {0, 1.2f, 0.01f}, {0.88f, 0.72f, 0.58f, 1});
    return m;
  }());
  // Four stands round the pitch, rows stepping up and back.
  struct Stand {
    Vector3 origin, along, back;
    float length, yaw;
  };
  const Stand stands[] = {
      {{-60, 0, 42}, {1, 0, 0}, {0, 0, 1}, 120, 180},
      {{-60, 0, -42}, {1, 0, 0}, {0, 0, -1}, 120, 0},
      {{-60, 0, -38}, {0, 0, 1}, {-1, 0, 0}, 76, 90},
      {{60, 0, -38}, {0, 0, 1}, {1, 0, 0}, 76, -90},
  };
  int per = total / 4;
  unsigned seed = 7;
  auto rnd = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return ((seed >> 8) & 0xffff) / 65535.0f;
  };
  for (int s = 0; s < 4; ++s) {
    const Stand& st = stands[s];
    GameObject* section = CreateObject("Stand" + std::to_string(s));
    auto* r = section->AddComponent<InstancedMeshRenderer>();
    r->SetMesh(figure);
    std::vector<MeshInstance> fans;
    int perRow = static_cast<int>(st.length / 0.6f);
    for (int i = 0; i < per; ++i) {
      int row = i / perRow, col = i % perRow;
      Vector3 p = st.origin + st.along * (0.3f + col * 0.6f) + st.back * (row * 0.8f) + Vector3(0, 0.4f * row + 0.1f, 0);
      Color shirt = rnd() < 0.5f ? Color{0.95f, 0.85f, 0.1f, 1} : Color{0.3f, 0.6f, 0.95f, 1};
      fans.push_back({p, Euler(0, st.yaw + (rnd() - 0.5f) * 30, 0), Vector3(0.9f + 0.2f * rnd()), shirt});
    }
    r->SetInstances(std::move(fans));
    // A concrete step under each row.
    int rows = (per + perRow - 1) / perRow;
    for (int row = 0; row < rows; ++row) {
      Vector3 centre = st.origin + st.along * (st.length / 2) + st.back * (row * 0.8f) + Vector3(0, 0.4f * row - 0.1f, 0);
      Vector3 size = glm::abs(st.along) * st.length + glm::abs(st.back) * 0.8f + Vector3(0, 0.4f, 0);
      Part("Terrace", nullptr, "box", centre, size, {0.55f, 0.55f, 0.6f, 1});
    }
  }
}

void Pitch() {
  MeshRenderer* grass = Part("Pitch", nullptr, "plane", {0, 0, 0}, {130, 1, 95}, {1, 1, 1, 1});
  grass->material.color = {0.22f, 0.55f, 0.2f, 1};
  const Color line{0.95f, 0.95f, 0.95f, 1};
  auto strip = [&](Vector3 centre, Vector3 size) { Part("Line", nullptr, "box", centre, size, line); };
  strip({0, 0.005f, 37.5f}, {110, 0.01f, 0.12f});
  strip({0, 0.005f, -37.5f}, {110, 0.01f, 0.12f});
  strip({55, 0.005f, 0}, {0.12f, 0.01f, 75});
  strip({-55, 0.005f, 0}, {0.12f, 0.01f, 75});
  strip({0, 0.005f, 0}, {0.12f, 0.01f, 75});
  for (int s = -1; s <= 1; s += 2) {
    strip({s * 46.5f, 0.005f, 0}, {0.12f, 0.01f, 40.3f});
    strip({s * 50.75f, 0.005f, 20.15f}, {8.5f, 0.01f, 0.12f});
    strip({s * 50.75f, 0.005f, -20.15f}, {8.5f, 0.01f, 0.12f});
  }
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(std::min<double>(v.size() - 1, std::floor(p * (v.size() - 1) + 0.5)));
  return v[i];
}

}  // namespace

int main(int argc, char** argv) {
  // bench_render [frames] [crowd figures]
  int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
  int crowd = argc > 2 ? std::max(0, std::atoi(argv[2])) : 5000;
#if defined(__SANITIZE_ADDRESS__)
  std::fprintf(stderr, "bench_render: built with sanitizers; the figures mean nothing (use the Release build)\n");
#endif
  Debug::SetEcho(false);
  Runtime& rt = Runtime::Get();
  rt.assetRoot = PITCHSIDE_BINARY_DIR "/assets";
  Window window;
  std::string error;
  if (!window.open(1280, 720, &error)) {
    std::fprintf(stderr, "bench_render: %s (run it under scripts/with-display)\n", error.c_str());
    return 1;
  }
  SDL_GL_SetSwapInterval(0);  // measure drawing, not the display's refresh
  RenderModule::Config config;
  config.windowed = true;
  if (!RenderModule::Start(config, &error)) {
    std::fprintf(stderr, "bench_render: %s\n", error.c_str());
    return 1;
  }

  GameObject* sun = CreateObject("Sun");
  sun->transform()->setEulerAngles({50, 30, 0});
  sun->AddComponent<Light>();
  auto* settings = CreateObject("RenderSettings")->AddComponent<RenderSettings>();
  settings->fog = true;
  Pitch();
  Goal(55, 0);
  Goal(-55, 180);
  Crowd(crowd);
  const Color kits[2] = {{0.95f, 0.85f, 0.1f, 1}, {0.3f, 0.6f, 0.95f, 1}};
  for (int i = 0; i < 25; ++i) Figure(i, {-45 + (i % 9) * 11.0f, 0, -25 + (i / 9) * 22.0f}, kits[i % 2]);
  GameObject* ball = CreateObject("Ball");
  MeshRenderer* ballMesh = Part("BallMesh", ball->transform(), "sphere", {0, 0, 0}, Vector3(0.22f), {1, 1, 1, 1});
  (void)ballMesh;
  ball->AddComponent<BlobShadow>()->radius = 0.25f;

  GameObject* rig = CreateObject("CameraRig");
  GameObject* camObj = CreateObject("Main Camera", rig->transform());
  camObj->tag = "MainCamera";
  camObj->transform()->setLocalEulerAngles({25, 0, 0});
  auto* cam = camObj->AddComponent<Camera>();
  cam->fieldOfView = 50;
  auto* follow = camObj->AddComponent<FollowCamera>();
  follow->target = ball;
  follow->distance = 30;

  // The net of the computer goal bulges and settles every frame.
  Mesh* net = Find("ComputerGoal")->transform()->Find("Net")->gameObject()->GetComponent<MeshRenderer>()->EditableMesh();
  const std::vector<Vector3> rest = net->vertices();

  const float dt = 1.0f / 60;
  std::vector<double> times;
  times.reserve(frames);
  int warmup = 60;
  for (int f = 0; f < warmup + frames; ++f) {
    float t = f * dt;
    ball->transform()->setPosition({40 * std::sin(t * 0.4f), 0.11f, 25 * std::sin(t * 0.7f)});
    std::vector<Vector3> bulged = rest;
    for (auto& v : bulged) v.y += 0.2f * std::sin(t * 3 + v.z * 4) * std::exp(-v.z * v.z);
    net->SetVertices(bulged);
    net->RecalculateNormals();

    auto start = std::chrono::steady_clock::now();
    window.pumpEvents();
    rt.Frame(dt);
    RenderModule::BeforePresent();
    glFinish();  // count the drawing itself, which software GL does when asked
    window.present();
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (f >= warmup) times.push_back(ms);
  }

  if (const char* shot = std::getenv("BENCH_RENDER_SHOT")) {  // a look at the scene
    ScreenCapture::Request(shot);
    rt.Frame(dt);
    RenderModule::BeforePresent();
  }
  const RenderStats& stats = Renderer::Current()->stats();
  double total = 0;
  for (double ms : times) total += ms;
  std::printf("renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  std::printf("scene: 25 figures x 15 parts, pitch 110 x 75, 2 goals, %d crowd figures; %d draw calls, %ld triangles\n",
              crowd, stats.drawCalls, stats.triangles);
  std::printf("frames: %d at %dx%d\n", frames, window.width(), window.height());
  std::printf("fps: %.1f\n", 1000.0 * times.size() / total);
  std::printf("frame time: median %.2f ms, p99 %.2f ms\n", Percentile(times, 0.5), Percentile(times, 0.99));

  RenderModule::Stop();
  rt.Reset();
  window.close();
  return 0;
}
