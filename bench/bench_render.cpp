// Frame time of a match-sized scene at 1280 x 720: 25 articulated figures
// playing a clip, a 110 x 75 pitch with lines, two goals (one net rewritten
// every frame, as when the ball bulges it), 5,000 instanced crowd figures on
// four stands (the far ones in the crowd's plainer form, as in the game), blob
// shadows and a follow camera on a moving ball.
// The same scene again with the camera close to a stand, where the crowd
// fills the screen. Then the game itself: its menu's and a quick match's
// frame times, and the time from start to the first frame of the main menu
// and of the match with an empty shader cache (a fresh machine) and a warm one.
// Run it from a Release build under a display (scripts/with-display gives
// Xvfb with Mesa's software renderer); each figure is printed beside its target.
// BENCH_RENDER_SCENE_ONLY=1 stops after the synthetic scene (a quick look).
#include <SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <epoxy/gl.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/Crowd.h"
#include "content/MeshBuilder.h"
#include "platform/anim/Animation.h"
#include "platform/app/App.h"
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
namespace fs = std::filesystem;

extern char** environ;

namespace {
constexpr double kTargetP99Ms = 16.7;        // windowed frame time p99 at 1280x720, software GL
constexpr double kTargetMenuStartMs = 1000;  // start to an interactive main menu, empty shader cache
constexpr double kTargetMatchStartMs = 500;  // start to the first match frame, empty shader cache

MeshRenderer* Part(const char* name, Transform* parent, const char* mesh, Vector3 pos, Vector3 scale, Color c) {
  GameObject* go = CreateObject(name, parent);
  go->transform()->setLocalPosition(pos);
  go->transform()->setLocalScale(scale);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh.id = mesh;
  r->color = c;
  return r;
}

// The figures' parts, each its own mesh made at its size and shared by every
// figure, as the player model's are (round parts tessellated as finely: 8
// segments round a limb, 6 rings of 10 on a head), so the renderers are not
// scaled and the renderer may batch them as it batches the players'.
struct PartShape {
  const char* id;
  MeshData shape;
  Vector3 size;
};
void FigureMeshes() {
  const MeshData box = Primitives::Box(), round = Primitives::Sphere(0.5f, 6, 10), limb = Primitives::Capsule(0.5f, 2, 4, 8);
  const PartShape parts[] = {
      {"bench_torso", box, {0.42f, 0.6f, 0.24f}},     {"bench_hips", box, {0.38f, 0.2f, 0.22f}},
      {"bench_skull", round, {0.24f, 0.27f, 0.25f}},  {"bench_upper_arm", limb, {0.1f, 0.16f, 0.1f}},
      {"bench_lower_arm", limb, {0.09f, 0.14f, 0.09f}}, {"bench_hand", round, Vector3(0.09f)},
      {"bench_upper_leg", limb, {0.14f, 0.2f, 0.14f}}, {"bench_lower_leg", limb, {0.11f, 0.2f, 0.11f}},
      {"bench_foot", box, {0.1f, 0.07f, 0.24f}},
  };
  for (const PartShape& p : parts) {
    content::MeshBuilder b;
    b.append(p.shape, glm::scale(glm::mat4(1), p.size));
    Meshes::Add(p.id, std::move(b.mesh));
  }
}

// 15 bones with their own meshes, like the player model; the test clip turns
// Body, Head and both arms.
void Figure(int index, Vector3 at, Color kit) {
  const Color skin{0.88f, 0.68f, 0.52f, 1}, shorts{0.95f, 0.95f, 0.95f, 1}, boot{0.1f, 0.1f, 0.1f, 1};
  const Vector3 one(1);
  GameObject* root = CreateObject("Player" + std::to_string(index));
  root->transform()->setPosition(at);
  root->transform()->setEulerAngles({0, 37.0f * index, 0});
  Transform* body = CreateObject("Body", root->transform())->transform();
  body->setLocalPosition({0, 0.95f, 0});
  Part("Torso", body, "bench_torso", {0, 0.3f, 0}, one, kit);
  Part("Hips", body, "bench_hips", {0, -0.05f, 0}, one, shorts);
  Transform* head = CreateObject("Head", body)->transform();
  head->setLocalPosition({0, 0.78f, 0});
  Part("Skull", head, "bench_skull", {0, 0, 0}, one, skin);
  for (int s = -1; s <= 1; s += 2) {
    Transform* arm = CreateObject(s < 0 ? "ArmL" : "ArmR", body)->transform();
    arm->setLocalPosition({0.27f * s, 0.55f, 0});
    Part("UpperArm", arm, "bench_upper_arm", {0, -0.15f, 0}, one, kit);
    Part("LowerArm", arm, "bench_lower_arm", {0, -0.42f, 0}, one, skin);
    Part("Hand", arm, "bench_hand", {0, -0.6f, 0}, one, skin);
    Transform* leg = CreateObject(s < 0 ? "LegL" : "LegR", body)->transform();
    leg->setLocalPosition({0.11f * s, -0.12f, 0});
    Part("UpperLeg", leg, "bench_upper_leg", {0, -0.2f, 0}, one, shorts);
    Part("LowerLeg", leg, "bench_lower_leg", {0, -0.55f, 0}, one, kit);
    Part("Foot", leg, "bench_foot", {0, -0.8f, 0.05f}, one, boot);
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
  // The game's own crowd figure, so the stands cost here what they cost in a match.
  auto figure = Meshes::Add("bench_fan", content::BuildCrowdFigure());
  // BENCH_RENDER_NO_FAR=1: every fan in its full form, for a before/after in one binary.
  auto farFigure = std::getenv("BENCH_RENDER_NO_FAR") ? nullptr : Meshes::Add("bench_fan_far", content::BuildCrowdFigureFar());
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
    if (farFigure) {
      r->SetFarMesh(farFigure);
      r->farDistance = content::kCrowdFarDistance;
    }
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

std::string SelfExe() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("bench_render") : p.string();
}

double Percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  size_t i = static_cast<size_t>(std::min<double>(v.size() - 1, std::floor(p * (v.size() - 1) + 0.5)));
  return v[i];
}

void Row(const std::string& what, const std::string& measured, const std::string& target = "", int met = -1) {
  std::printf("  %-52s %-30s %s%s\n", what.c_str(), measured.c_str(), target.c_str(),
              met < 0 ? "" : met ? "  (met)" : "  (not met)");
}

std::string Fmt(const char* f, double a, double b = 0) {
  char buf[96];
  std::snprintf(buf, sizeof buf, f, a, b);
  return buf;
}

std::string Times(const std::vector<double>& ms) {
  return Fmt("median %.2f ms, p99 %.2f ms", Percentile(ms, 0.5), Percentile(ms, 0.99));
}

// The game in this process, windowed: its own main loop with a timer on every
// frame shown. Writes each frame's period (ms) and draw calls to REPORT, one a line.
struct Shown {
  double ms;
  int drawCalls;
};
std::vector<Shown> gShown;
int GameChild(int argc, char** argv) {
  const std::string report = argv[2];
  std::vector<char*> args = {argv[0]};
  for (int i = 3; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  static std::chrono::steady_clock::time_point last{};
  static const bool batched = !std::getenv("BENCH_RENDER_UNBATCHED");
  RegisterBeforePresent([] {
    auto now = std::chrono::steady_clock::now();
    Renderer* r = Renderer::Current();
    if (r) r->SetBatching(batched);  // from the second frame on
    if (last != std::chrono::steady_clock::time_point{})
      gShown.push_back({std::chrono::duration<double, std::milli>(now - last).count(), r ? r->stats().drawCalls : 0});
    last = now;
  });
  int code = RunApp(static_cast<int>(args.size()) - 1, args.data());
  std::ofstream out(report);
  for (const Shown& s : gShown) out << s.ms << " " << s.drawCalls << "\n";
  return code;
}

struct Spawned {
  int exit = -1;
  double wallMs = 0, cpuMs = 0;
};

// Runs a program with extra environment, its output thrown away; wall time
// from the spawn to its exit (the first frame shown, then a quick exit).
Spawned Spawn(const std::string& exe, const std::vector<std::string>& args, const std::vector<std::string>& env) {
  std::vector<std::string> envText;
  for (char** e = environ; *e; ++e) envText.push_back(*e);
  for (const std::string& e : env) envText.push_back(e);
  std::vector<char*> envp, argv = {const_cast<char*>(exe.c_str())};
  for (std::string& e : envText) envp.push_back(e.data());
  envp.push_back(nullptr);
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t io;
  posix_spawn_file_actions_init(&io);
  posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&io, 2, "/dev/null", O_WRONLY, 0);
  Spawned out;
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, exe.c_str(), &io, nullptr, argv.data(), envp.data()) == 0) {
    int status = 0;
    rusage ru{};
    wait4(pid, &status, 0, &ru);
    out.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    out.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    out.cpuMs = (ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) * 1e3 + (ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e3;
  }
  posix_spawn_file_actions_destroy(&io);
  return out;
}

// Start to the first frame of a scene, windowed, best of `runs`: with an
// empty shader cache (Mesa's and the game's, as on a fresh machine) or a warm one.
void StartFigure(const fs::path& work, const char* scene, bool empty, double target, int runs) {
  const std::string exe = PITCHSIDE_BINARY_DIR "/pitchside";
  std::vector<double> wall, cpu;
  for (int i = 0; i < runs + (empty ? 0 : 1); ++i) {
    if (empty) fs::remove_all(work);
    Spawned r = Spawn(exe, {"--scene", scene, "--frames", "1", "--seed", "1", "--data-dir", (work / "data").string()},
                      {"MESA_SHADER_CACHE_DIR=" + (work / "mesa").string(), "SDL_AUDIODRIVER=dummy"});
    if (r.exit != 0) {
      Row(std::string("start to ") + scene, Fmt("the run failed (exit %.0f)", r.exit));
      return;
    }
    if (!empty && i == 0) continue;  // the run that fills the caches
    wall.push_back(r.wallMs);
    cpu.push_back(r.cpuMs);
  }
  const double best = *std::min_element(wall.begin(), wall.end());
  Row(std::string("start to first ") + scene + " frame, " + (empty ? "empty" : "warm") + " shader cache",
      Fmt("%.0f ms (CPU %.0f ms)", best, *std::min_element(cpu.begin(), cpu.end())),
      empty ? Fmt("< %.0f ms", target) : "", empty ? best < target : -1);
}

// A scene of the game, windowed at 1280x720: frame periods after the first second.
void GameScene(const fs::path& work, const char* scene, int frames, const std::vector<std::string>& extra = {}) {
  const fs::path report = work / "periods.txt";
  std::vector<std::string> args = {"--game", report.string(), "--scene", scene, "--frames", std::to_string(frames + 60),
                                   "--seed", "1", "--data-dir", (work / "data").string()};
  args.insert(args.end(), extra.begin(), extra.end());
  Spawned r = Spawn(SelfExe(), args, {"SDL_AUDIODRIVER=dummy"});
  std::vector<double> ms;
  int mostCalls = 0;
  std::ifstream in(report);
  for (double v; in >> v;) {
    ms.push_back(v);
    int calls = 0;
    in >> calls;
    if (ms.size() > 59) mostCalls = std::max(mostCalls, calls);
  }
  if (r.exit != 0 || ms.size() < 70) {
    Row(std::string("game ") + scene, Fmt("the run failed (exit %.0f)", r.exit));
    return;
  }
  ms.erase(ms.begin(), ms.begin() + 59);
  Row(std::string("game ") + scene + Fmt(", 1280x720 (up to %.0f draw calls)", mostCalls), Times(ms),
      Fmt("p99 <= %.1f ms", kTargetP99Ms), Percentile(ms, 0.99) <= kTargetP99Ms);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2 && std::strcmp(argv[1], "--game") == 0) return GameChild(argc, argv);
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
  // BENCH_RENDER_UNBATCHED=1: a call per renderer, for a before/after in one binary.
  const bool batched = !std::getenv("BENCH_RENDER_UNBATCHED");
  Renderer::Current()->SetBatching(batched);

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
  FigureMeshes();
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
  // BENCH_RENDER_SERIES=FILE: each measured frame's time, triangles and draw calls, one a line.
  FILE* series = std::getenv("BENCH_RENDER_SERIES") ? std::fopen(std::getenv("BENCH_RENDER_SERIES"), "w") : nullptr;
  // Frame times over `count` frames after a warm-up; close up, the camera
  // sweeps along the north stand at head height instead of following the ball.
  auto measure = [&](bool closeUp, int count) {
    follow->setEnabled(!closeUp);
    std::vector<double> times;
    times.reserve(count);
    const int warmup = 60;
    for (int f = 0; f < warmup + count; ++f) {
      float t = f * dt;
      ball->transform()->setPosition({40 * std::sin(t * 0.4f), 0.11f, 25 * std::sin(t * 0.7f)});
      if (closeUp) {
        camObj->transform()->setPosition({30 * std::sin(t * 0.3f), 4.5f, 36});
        camObj->transform()->setEulerAngles({8, 20 * std::sin(t * 0.5f), 0});
      }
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
      if (series && f >= warmup)
        std::fprintf(series, "%s %d %.3f %ld %d\n", closeUp ? "close" : "follow", f, ms,
                     Renderer::Current()->stats().triangles, Renderer::Current()->stats().drawCalls);
    }
    return times;
  };
  std::vector<double> followed = measure(false, frames);
  const RenderStats stats = Renderer::Current()->stats();
  std::vector<double> close = measure(true, frames);
  const RenderStats closeStats = Renderer::Current()->stats();

  if (const char* shot = std::getenv("BENCH_RENDER_SHOT")) {  // a look at the close-up
    ScreenCapture::Request(shot);
    rt.Frame(dt);
    RenderModule::BeforePresent();
  }
  double total = 0;
  for (double ms : followed) total += ms;
  double load[3] = {0, 0, 0};
  getloadavg(load, 3);
  std::printf("bench_render: %ld cpus, load %.1f (shared machine: figures vary with load)\n",
              sysconf(_SC_NPROCESSORS_ONLN), load[0]);
  std::printf("  renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  std::printf("  scene: 25 figures x 15 parts, pitch 110 x 75, 2 goals, %d crowd figures; %d draw calls (%s), %ld triangles\n",
              crowd, stats.drawCalls, batched ? "batched" : "unbatched", stats.triangles);
  Row(Fmt("following the ball, %.0f frames at 1280x720", frames), Fmt("%.1f fps", 1000.0 * followed.size() / total));
  Row("  frame time", Times(followed), Fmt("p99 <= %.1f ms", kTargetP99Ms), Percentile(followed, 0.99) <= kTargetP99Ms);
  Row(Fmt("crowd close up (%.0f draw calls, %.0f instances)", closeStats.drawCalls, closeStats.instances), Times(close),
      Fmt("p99 <= %.1f ms", kTargetP99Ms), Percentile(close, 0.99) <= kTargetP99Ms);
  if (series) std::fclose(series);
  RenderModule::Stop();
  rt.Reset();
  window.close();
  if (std::getenv("BENCH_RENDER_SCENE_ONLY")) return 0;

  // The game itself, each run a fresh process.
  const fs::path work = fs::temp_directory_path() / ("bench-render-" + std::to_string(getpid()));
  GameScene(work, "MainMenu", frames);
  // A quick match from its kick-off, the bot playing: every figure on the pitch.
  GameScene(work, "MatchScene", frames, {"--set", "GameManager.isQuickMatch=true", "--autoplay"});
  StartFigure(work, "MainMenu", true, kTargetMenuStartMs, 3);
  StartFigure(work, "MatchScene", true, kTargetMatchStartMs, 3);
  StartFigure(work, "MainMenu", false, 0, 3);
  StartFigure(work, "MatchScene", false, 0, 3);
  std::error_code ec;
  fs::remove_all(work, ec);
  return 0;
}
