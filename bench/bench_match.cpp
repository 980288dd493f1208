// Whole-match figures, in one run: headless simulation speed of a full match
// (both halves on the real clock) played by the autoplay bot, the heap
// allocations of a frame of play, the windowed frame rate at 1280x720, the
// time from start to the match scene's first frame, and peak memory.
//
// Each figure comes from a child process: this program runs itself again
// with `--child`, which is the game's own main loop (RunApp) with a timing
// module plugged in. The child times every frame and each engine phase, and
// writes a JSON report the parent reads; the parent keeps the child's rusage
// (CPU time, peak memory). The real `pitchside` binary of the same build is
// run once as well, to show the in-process figures match the shipped program.
#include <errno.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <string>
#include <vector>

#include <epoxy/gl.h>
#include <nlohmann/json.hpp>

#include "platform/app/App.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// A real match: two halves of 2700 clock ticks of 0.1 s, at 60 frames a second.
constexpr double kMatchSeconds = 2 * 2700 * 0.1;
constexpr double kTargetMatchCpu = 0.6;        // seconds of CPU for the whole match, the bot playing
constexpr double kTargetMatchCpuNoBot = 0.45;  // the same without the bot's own time
constexpr double kTargetAllocsPerFrame = 0;    // a frame of play allocates nothing
constexpr int kAllocFrom = 3000, kAllocFrames = 600;  // the frames counted: play under way
constexpr double kTargetFps = 60;              // windowed, software GL, 1280x720
constexpr double kTargetLoadMs = 200;          // start to the match scene's first frame
constexpr double kTargetPeakMb = 200;
constexpr const char* kMatchScene = "MatchScene";
constexpr const char* kSecondHalfButton = "SecondHalfButton";

// Heap allocations made by the game in the counted frames; the bench's own
// bookkeeping (its hooks, the frame list) is left out by switching the count off.
bool gCounting = false;
long gAllocs = 0;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
double NowNs() { return std::chrono::duration<double, std::nano>(Clock::now().time_since_epoch()).count(); }

// ---------------------------------------------------------------- the child

struct Phase {
  const char* name;
  bool input;
  std::function<void()>* hook;
  std::function<void()> inner;
  double totalUs = 0;
};

struct ChildState {
  std::string report;
  double spawnedNs = 0;  // the parent's clock when it forked
  double mainNs = 0;     // this process entering main
  double modulesNs = 0;  // the engine modules are up; the scene loads next
  double firstMatchFrameNs = 0;
  bool pressSecondHalf = false, stopAtFullTime = false;
  Clock::time_point lastEnd{};
  bool haveLast = false;
  std::vector<double> frameUs;  // frame periods, end to end
  std::vector<Phase> phases;
  bool wrapped = false;
  int tapState = 0;  // 0 idle, 1 down (lift next frame), 2 done
  float tapX = 0, tapY = 0;
  std::string renderer;
  bool fullTime = false;
  Clock::time_point presentFrom{};  // windowed: just before the window shows the frame
  double allocsPerFrame = -1;       // over the counted frames; -1 when the run ended sooner
  long allocs = 0;                  // in the counted frames
  double presentUs = 0;             // from there to the next frame's input
};
ChildState gChild;

bool StaticFlag(const char* name) {
  const platform::Settable* s = platform::Statics::Find(name);
  if (!s) return false;
  json v = s->get();
  return v.is_boolean() && v.get<bool>();
}

// The half-time panel's button, as a person presses it: down on its middle,
// up there on the next frame.
void PressSecondHalf() {
  if (gChild.tapState == 1) {
    platform::InputFeed::TouchUp(77, gChild.tapX, gChild.tapY);
    gChild.tapState = 2;
    return;
  }
  if (gChild.tapState != 0 || !StaticFlag("InitGame.matchcomplete")) return;
  platform::GameObject* button = platform::Find(kSecondHalfButton);
  if (!button || !button->activeInHierarchy()) return;
  auto* rt = button->GetComponent<platform::ui::RectTransform>();
  if (!rt) return;
  platform::Rect r = rt->screenRect();
  gChild.tapX = r.x + r.width / 2;
  gChild.tapY = platform::Input::screenHeight() - (r.y + r.height / 2);
  platform::InputFeed::TouchDown(77, gChild.tapX, gChild.tapY);
  gChild.tapState = 1;
}

// Times each hook the modules set, by wrapping it once they are all in place.
void WrapPhases() {
  platform::FrameHooks& h = platform::Runtime::Get().hooks;
  std::pair<const char*, std::function<void()>*> hooks[] = {
      {"input + bot", &h.pollInput}, {"physics", &h.physicsStep}, {"animate", &h.animate},
      {"render", &h.render},         {"gui begin", &h.beginGUI},  {"gui end", &h.endGUI}};
  gChild.phases.reserve(std::size(hooks));
  for (auto& [name, hook] : hooks) {
    if (!*hook) continue;
    gChild.phases.push_back({name, hook == &h.pollInput, hook, *hook});
  }
  for (size_t i = 0; i < gChild.phases.size(); ++i) {
    *gChild.phases[i].hook = [i] {
      Phase& p = gChild.phases[i];
      auto t0 = Clock::now();
      if (p.input && gChild.presentFrom != Clock::time_point{}) {
        gChild.presentUs += Ms(t0 - gChild.presentFrom) * 1000;
        gChild.presentFrom = {};
      }
      const bool counting = gCounting;
      gCounting = false;
      if (p.input && gChild.pressSecondHalf) PressSecondHalf();
      gCounting = counting;
      p.inner();
      gCounting = false;
      p.totalUs += Ms(Clock::now() - t0) * 1000;
      gCounting = counting;
    };
  }
}

void EndOfFrame() {
  gCounting = false;
  auto now = Clock::now();
  platform::Runtime& rt = platform::Runtime::Get();
  if (!gChild.wrapped) {  // the app sets its input hook after the modules start
    gChild.wrapped = true;
    WrapPhases();
    if (!platform::Application::headless()) {
      const GLubyte* r = glGetString(GL_RENDERER);
      gChild.renderer = r ? reinterpret_cast<const char*>(r) : "";
    }
  }
  if (gChild.firstMatchFrameNs == 0 && rt.scene().name == kMatchScene) gChild.firstMatchFrameNs = NowNs();
  if (gChild.haveLast) gChild.frameUs.push_back(Ms(now - gChild.lastEnd) * 1000);
  gChild.lastEnd = now;
  gChild.haveLast = true;
  if (StaticFlag("InitGame.halfComplete")) {
    gChild.fullTime = true;
    if (gChild.stopAtFullTime) platform::Application::Quit();
  }
  const long frame = platform::Time::frameCount();
  if (frame == kAllocFrom) gAllocs = 0;
  if (frame == kAllocFrom + kAllocFrames) {
    gChild.allocs = gAllocs;
    gChild.allocsPerFrame = static_cast<double>(gAllocs) / kAllocFrames;
  }
  gCounting = frame >= kAllocFrom && frame < kAllocFrom + kAllocFrames;
}

void WriteChildReport(int code) {
  rusage self{};
  getrusage(RUSAGE_SELF, &self);
  json phases = json::object();
  for (const Phase& p : gChild.phases) phases[p.name] = p.totalUs;
  if (!platform::Application::headless()) phases["present + events"] = gChild.presentUs;
  json r = {{"exit", code},
            {"frameUs", gChild.frameUs},
            {"phasesUs", phases},
            {"spawnToMainMs", (gChild.mainNs - gChild.spawnedNs) / 1e6},
            {"mainToModulesMs", (gChild.modulesNs - gChild.mainNs) / 1e6},
            {"spawnToFirstMatchFrameMs",
             gChild.firstMatchFrameNs > 0 ? (gChild.firstMatchFrameNs - gChild.spawnedNs) / 1e6 : -1.0},
            {"modulesToFirstMatchFrameMs",
             gChild.firstMatchFrameNs > 0 ? (gChild.firstMatchFrameNs - gChild.modulesNs) / 1e6 : -1.0},
            {"secondHalfPressed", gChild.tapState == 2},
            {"fullTime", gChild.fullTime},
            {"renderer", gChild.renderer},
            {"allocsPerFrame", gChild.allocsPerFrame},
            {"allocs", gChild.allocs}};
  std::ofstream(gChild.report) << r.dump() << "\n";
}

// bench_match --child REPORT SPAWNED_NS [--press-second-half] [--stop-at-full-time] -- pitchside options...
int Child(int argc, char** argv) {
  gChild.mainNs = NowNs();
  if (argc < 4) return 2;
  gChild.frameUs.reserve(100000);
  gChild.report = argv[2];
  gChild.spawnedNs = std::atof(argv[3]);
  int i = 4;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (!std::strcmp(argv[i], "--press-second-half")) gChild.pressSecondHalf = true;
    if (!std::strcmp(argv[i], "--stop-at-full-time")) gChild.stopAtFullTime = true;
  }
  std::vector<char*> args = {argv[0]};
  for (++i; i < argc; ++i) args.push_back(argv[i]);
  args.push_back(nullptr);
  platform::RegisterAppModule({"bench-timer",
                               [](const platform::Options&, std::string*) {
                                 gChild.modulesNs = NowNs();
                                 platform::Runtime::Get().hooks.endFrame = EndOfFrame;
                                 return true;
                               },
                               nullptr});
  platform::RegisterBeforePresent([] {
    if (gChild.wrapped) gChild.presentFrom = Clock::now();
  });
  int code = platform::RunApp(static_cast<int>(args.size()) - 1, args.data());
  WriteChildReport(code);
  return code;
}

// --------------------------------------------------------------- the parent

struct Run {
  int exit = -1;
  double wallS = 0, cpuS = 0, peakMb = 0;
  json report;  // empty for the real binary
  std::string stderrText;
};

std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `exe args` in the build dir (where the assets are) with `env` added.
Run Spawn(const std::string& exe, const std::vector<std::string>& args, const fs::path& work,
          const std::vector<std::string>& env = {}, const fs::path& report = {}) {
  Run out;
  const fs::path errFile = work / "stderr.txt";
  auto t0 = Clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(PITCHSIDE_BINARY_DIR) != 0) _exit(127);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    int devnull = open("/dev/null", O_RDWR);
    int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(devnull, 0);
    dup2(devnull, 1);
    if (err >= 0) dup2(err, 2);
    std::vector<char*> argv = {const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  rusage ru{};
  wait4(pid, &status, 0, &ru);
  out.wallS = Ms(Clock::now() - t0) / 1000;
  out.exit = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  out.cpuS = ru.ru_utime.tv_sec + ru.ru_utime.tv_usec / 1e6 + ru.ru_stime.tv_sec + ru.ru_stime.tv_usec / 1e6;
  out.peakMb = ru.ru_maxrss / 1024.0;
  out.stderrText = ReadFile(errFile);
  if (!report.empty()) out.report = json::parse(ReadFile(report), nullptr, false);
  return out;
}

std::string SelfExe() {
  std::error_code ec;
  fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string("bench_match") : p.string();
}

Run SpawnChild(const std::vector<std::string>& flags, const std::vector<std::string>& options, const fs::path& work,
               const std::vector<std::string>& env = {}) {
  const fs::path report = work / "report.json";
  fs::remove(report);
  char spawned[64];
  std::snprintf(spawned, sizeof spawned, "%.0f", NowNs());
  std::vector<std::string> args = {"--child", report.string(), spawned};
  args.insert(args.end(), flags.begin(), flags.end());
  args.push_back("--");
  args.insert(args.end(), options.begin(), options.end());
  return Spawn(SelfExe(), args, work, env, report);
}

double Percentile(std::vector<double> v, double q) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t i = std::min(v.size() - 1, static_cast<size_t>(q * (v.size() - 1) + 0.5));
  return v[i];
}

double Median(std::vector<double> v) { return Percentile(std::move(v), 0.5); }

std::vector<double> Frames(const Run& r) {
  std::vector<double> out;
  if (r.report.is_object() && r.report["frameUs"].is_array())
    for (const json& f : r.report["frameUs"]) out.push_back(f.get<double>());
  return out;
}

// A figure beside its target; rows without a target carry no verdict.
void Row(const char* what, const std::string& figure, const std::string& target = "", bool met = true) {
  std::printf("  %-44s %-28s %-14s %s\n", what, figure.c_str(), target.c_str(),
              target.empty() ? "" : met ? "ok" : "SHORT");
}

std::string Fmt(const char* f, double v) {
  char b[64];
  std::snprintf(b, sizeof b, f, v);
  return b;
}

bool Failed(const char* what, const Run& r) {
  if (r.exit == 0 && r.report.is_object()) return false;
  std::printf("  %s: the run failed (exit %d)\n%s\n", what, r.exit, r.stderrText.c_str());
  return true;
}

// The hooks cover the same frames as the frame periods (from the second on).
void PrintPhases(const Run& r) {
  const double frames = static_cast<double>(Frames(r).size());
  if (!r.report.is_object() || frames <= 0) return;
  std::printf("    where a frame goes (mean us):");
  double hooked = 0;
  for (auto& [name, us] : r.report["phasesUs"].items()) {
    std::printf(" %s %.1f,", name.c_str(), us.get<double>() / frames);
    hooked += us.get<double>();
  }
  double all = 0;
  for (double f : Frames(r)) all += f;
  std::printf(" scripts (Update, LateUpdate...), scheduler and the rest %.1f\n", (all - hooked) / frames);
}

std::vector<std::string> MatchOptions(const fs::path& data, const std::string& dt) {
  return {"--headless", "--scene", kMatchScene, "--autoplay", "--seed", "1", "--dt", dt,
          "--set", "GameManager.isQuickMatch=true", "--data-dir", data.string(), "--frames", "40000"};
}

int Parent() {
  const fs::path work = fs::temp_directory_path() / ("bench-match-" + std::to_string(getpid()));
  fs::create_directories(work / "data");
  double load[3];
  getloadavg(load, 3);
  std::printf("bench_match: %ld cpus, load %.1f %.1f %.1f (shared machine: figures vary with load)\n",
              sysconf(_SC_NPROCESSORS_ONLN), load[0], load[1], load[2]);
  std::printf("  %-44s %-26s %-22s\n", "figure", "measured", "target");

  // 1. A whole match on the real clock, both halves, the bot playing the human side.
  Run match = SpawnChild({"--press-second-half", "--stop-at-full-time"}, MatchOptions(work / "data", "0.0166667"),
                         work);
  if (!Failed("headless match", match)) {
    std::vector<double> f = Frames(match);
    double sum = 0;
    for (double x : f) sum += x;
    const double simulated = f.size() / 60.0;
    const double botUs = match.report["phasesUs"].value("input + bot", 0.0);
    Row("headless whole match (both halves): frames", Fmt("%.0f", f.size()));
    if (!match.report["secondHalfPressed"].get<bool>() || !match.report["fullTime"].get<bool>())
      std::printf("  (the match did not reach full time: second half %s)\n",
                  match.report["secondHalfPressed"].get<bool>() ? "started" : "never started");
    Row("  frame cost median / p99", Fmt("%.1f", Median(f)) + Fmt(" / %.1f us", Percentile(f, 0.99)));
    Row("  simulated s per CPU s (1/60 frames)", Fmt("%.0f x", simulated / match.cpuS),
        Fmt(">= %.0f x", kMatchSeconds / kTargetMatchCpu), simulated / match.cpuS >= kMatchSeconds / kTargetMatchCpu);
    // CPU from the kernel's account of the child (start-up included), which
    // a busy machine disturbs less than the frames' wall periods.
    const double noBot = match.cpuS * (sum > 0 ? 1 - botUs / sum : 1);
    Row("  the whole match, CPU", Fmt("%.2f s", match.cpuS), Fmt("<= %.2f s", kTargetMatchCpu),
        match.cpuS <= kTargetMatchCpu);
    Row("  the same without the bot's own time", Fmt("%.2f s", noBot), Fmt("<= %.2f s", kTargetMatchCpuNoBot),
        noBot <= kTargetMatchCpuNoBot);
    Row("  wall time of the frames / of the child", Fmt("%.2f s", sum / 1e6) + Fmt(" / %.2f s", match.wallS));
    PrintPhases(match);
    // The count itself beside the rate: a few in the window do not round away to "0.0".
    const double allocs = match.report.value("allocsPerFrame", -1.0);
    const double counted = match.report.value("allocs", 0.0);
    Row("  heap allocations a frame of play",
        allocs < 0 ? std::string("not measured")
                   : Fmt("%.2f", allocs) + Fmt(" (%.0f in frames ", counted) + Fmt("%.0f..", kAllocFrom) +
                         Fmt("%.0f)", kAllocFrom + kAllocFrames),
        Fmt("%.0f", kTargetAllocsPerFrame), allocs >= 0 && allocs <= kTargetAllocsPerFrame);
    Row("  peak memory (ru_maxrss)", Fmt("%.0f MB", match.peakMb), Fmt("< %.0f MB", kTargetPeakMb),
        match.peakMb < kTargetPeakMb);
  }

  // The same match at the coarse frame the tests use.
  Run coarse = SpawnChild({"--press-second-half", "--stop-at-full-time"}, MatchOptions(work / "data", "0.0333333"),
                          work);
  if (!Failed("headless match at 1/30", coarse)) {
    std::vector<double> f = Frames(coarse);
    Row("headless match at dt 1/30: median / p99", Fmt("%.1f", Median(f)) + Fmt(" / %.1f us", Percentile(f, 0.99)),
        "");
  }

  // 2. The real binary, first half only (it has no button-pressing module).
  {
    std::vector<std::string> opts = MatchOptions(work / "data", "0.0166667");
    opts.back() = "3600";
    Run real = Spawn(PITCHSIDE_BINARY_DIR "/pitchside", opts, work);
    if (real.exit == 0)
      Row("real pitchside, 3600 headless frames: CPU", Fmt("%.2f s", real.cpuS) +
                                                             Fmt(" (%.0f us a frame)", real.cpuS * 1e6 / 3600));
    else
      std::printf("  real pitchside failed (exit %d): %s\n", real.exit, real.stderrText.c_str());
    Row("  its peak memory", Fmt("%.0f MB", real.peakMb), Fmt("< %.0f MB", kTargetPeakMb), real.peakMb < kTargetPeakMb);
  }

  // 3. Start to the first frame of the match scene, headless: the best of five.
  {
    std::vector<double> total, load;
    for (int i = 0; i < 5; ++i) {
      Run r = SpawnChild({}, {"--headless", "--scene", kMatchScene, "--seed", "1", "--data-dir",
                              (work / "data").string(), "--frames", "1"},
                         work);
      if (Failed("headless start", r)) break;
      total.push_back(r.report["spawnToFirstMatchFrameMs"].get<double>());
      load.push_back(r.report["modulesToFirstMatchFrameMs"].get<double>());
    }
    if (!total.empty()) {
      Row("start to first MatchScene frame, headless", Fmt("%.0f ms", *std::min_element(total.begin(), total.end())) +
                                                            Fmt(" (median %.0f)", Median(total)),
          Fmt("< %.0f ms", kTargetLoadMs), *std::min_element(total.begin(), total.end()) < kTargetLoadMs);
      Row("  of which scene load + first frame", Fmt("%.0f ms", *std::min_element(load.begin(), load.end())));
    }
  }

  // 4. Windowed, software GL at 1280x720.
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    std::printf("  windowed figures: no DISPLAY, skipped (make bench runs under scripts/with-display)\n");
  } else {
    Run win = SpawnChild({}, {"--scene", kMatchScene, "--autoplay", "--seed", "1", "--data-dir",
                              (work / "data").string(), "--frames", "900"},
                         work, {"LIBGL_ALWAYS_SOFTWARE=1", "SDL_AUDIODRIVER=dummy"});
    if (!Failed("windowed run", win)) {
      std::vector<double> f = Frames(win);
      // The first second is loading and warming up; the figures are for play.
      if (f.size() > 120) f.erase(f.begin(), f.begin() + 60);
      double sum = 0;
      for (double x : f) sum += x;
      const double fps = f.empty() ? 0 : f.size() / (sum / 1e6);
      std::printf("  windowed on %s (DISPLAY %s)\n", win.report["renderer"].get<std::string>().c_str(), display);
      Row("windowed 1280x720: frames a second", Fmt("%.1f fps", fps), Fmt(">= %.0f fps", kTargetFps), fps >= kTargetFps);
      Row("  frame time median / p99", Fmt("%.1f", Median(f) / 1000) + Fmt(" / %.1f ms", Percentile(f, 0.99) / 1000),
          Fmt("<= %.1f ms", 1000 / kTargetFps), Median(f) / 1000 <= 1000 / kTargetFps);
      PrintPhases(win);
      Row("  start to first MatchScene frame", Fmt("%.0f ms", win.report["spawnToFirstMatchFrameMs"].get<double>()),
          Fmt("< %.0f ms", kTargetLoadMs), win.report["spawnToFirstMatchFrameMs"].get<double>() < kTargetLoadMs);
      Row("    exec / window, GL and modules / scene + 1st frame",
          Fmt("%.0f", win.report["spawnToMainMs"].get<double>()) +
              Fmt(" / %.0f", win.report["mainToModulesMs"].get<double>()) +
              Fmt(" / %.0f ms", win.report["modulesToFirstMatchFrameMs"].get<double>()));
      Row("  peak memory (ru_maxrss)", Fmt("%.0f MB", win.peakMb), Fmt("< %.0f MB", kTargetPeakMb),
          win.peakMb < kTargetPeakMb);
    }
  }
  std::error_code ec;
  fs::remove_all(work, ec);
  return 0;
}
}  // namespace

// Counting every allocation at the C library's door, so that operator new
// (which comes here), Bullet's aligned allocator and C code all count alike.
extern "C" {
void* __libc_malloc(size_t n);
void* __libc_calloc(size_t n, size_t size);
void* __libc_realloc(void* p, size_t n);
void* __libc_memalign(size_t alignment, size_t n);
void* malloc(size_t n) {
  if (gCounting) ++gAllocs;
  return __libc_malloc(n);
}
void* calloc(size_t n, size_t size) {
  if (gCounting) ++gAllocs;
  return __libc_calloc(n, size);
}
void* realloc(void* p, size_t n) {
  if (gCounting) ++gAllocs;
  return __libc_realloc(p, n);
}
void* aligned_alloc(size_t alignment, size_t n) {
  if (gCounting) ++gAllocs;
  return __libc_memalign(alignment, n);
}
int posix_memalign(void** out, size_t alignment, size_t n) {
  if (gCounting) ++gAllocs;
  void* p = __libc_memalign(alignment, n);
  if (!p) return ENOMEM;
  *out = p;
  return 0;
}
}

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--child") == 0) return Child(argc, argv);
  return Parent();
}
