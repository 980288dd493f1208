#include "platform/app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>

#include "platform/app/Autoplay.h"
#include "platform/app/InputScript.h"
#include "platform/app/StateDump.h"
#include "platform/app/Window.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/DebugActions.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Clock.h"
#include "platform/store/SettingsStore.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
std::vector<AppModule>& Modules() {
  static std::vector<AppModule> modules;
  return modules;
}
std::vector<std::function<void()>>& BeforePresent() {
  static std::vector<std::function<void()>> fns;
  return fns;
}

int Fail(int code, const std::string& message) {
  std::fprintf(stderr, "pitchside: %s\n", message.c_str());
  return code;
}

fs::path FindAssets() {
  // Beside the binary (the build tree and installs), else the working directory's.
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec && fs::exists(exe.parent_path() / "assets" / "scenes")) return exe.parent_path() / "assets";
  return "assets";
}

bool PrepareDataDir(const std::string& requested, fs::path* out, std::string* error) {
  fs::path dir = requested;
  if (dir.empty()) {
    char* pref = SDL_GetPrefPath("Pitchside", "Pitchside");
    dir = pref ? fs::path(pref) : fs::path(".pitchside");
    SDL_free(pref);
  }
  std::error_code ec;
  fs::create_directories(dir, ec);
  fs::path probe = dir / ".write-test";
  {
    std::ofstream f(probe);
    if (!f || !(f << "ok")) {
      *error = "cannot write to the data dir " + dir.string();
      return false;
    }
  }
  fs::remove(probe, ec);
  *out = dir;
  return true;
}

bool WriteJson(const std::string& target, const nlohmann::json& j) {
  if (target == "-") {
    std::cout << j.dump(1) << std::endl;
    return true;
  }
  std::ofstream out(target);
  if (!out) return false;
  out << j.dump(1) << "\n";
  return static_cast<bool>(out);
}
}  // namespace

void RegisterAppModule(AppModule module) { Modules().push_back(std::move(module)); }
void RegisterBeforePresent(std::function<void()> fn) { BeforePresent().push_back(std::move(fn)); }

int RunApp(int argc, char** argv) {
  Options opt;
  std::string error;
  if (!ParseOptions(argc, argv, &opt, &error)) return Fail(2, error);
  if (opt.help) {
    std::cout << UsageText();
    return 0;
  }
  Application::SetHeadless(opt.headless);
  if (opt.dumpFile == "-") Debug::SetEchoToStderr(true);  // stdout holds the dump alone
  if (opt.headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");

  // Options whose owners are not part of this build yet say so.
  auto unavailable = [](const char* what) {
    std::fprintf(stderr, "pitchside: %s is not available yet; ignored\n", what);
  };
  Autoplay::Enable(opt.autoplay);
  if (opt.quickHalf && !Statics::Find("InitGame.quickHalf")) unavailable("--quick-half");
  if (opt.ads != "fill" && !Statics::Find("Ads.mode")) unavailable("--ads");
  else if (Statics::Find("Ads.mode")) Statics::Apply("Ads.mode=" + opt.ads, nullptr);

  Runtime& rt = Runtime::Get();
  rt.assetRoot = FindAssets().string();
  if (!rt.loadBuildList()) return Fail(4, "no build list at " + rt.assetRoot + "/scenes/build.json");

  fs::path dataDir;
  if (!PrepareDataDir(opt.dataDir, &dataDir, &error)) return Fail(3, error);
  Application::SetDataDir(dataDir.string());
  SettingsStore store(dataDir);
  SettingsStore::SetCurrent(&store);

  if (!opt.clock.empty()) {
    LocalTime t;
    if (!Clock::Parse(opt.clock, &t)) return Fail(2, "--clock needs YYYY-MM-DDTHH:MM:SS, got \"" + opt.clock + "\"");
    Clock::SetStart(t);
  } else if (!opt.headless) {
    Clock::UseSystemClock();
  }
  // Windowed play without --seed draws a fresh seed; headless runs always repeat.
  Random::Seed(opt.seed.value_or(opt.headless ? 1 : static_cast<unsigned long long>(
                                                        std::chrono::steady_clock::now().time_since_epoch().count())));

  InputScript script;
  if (!opt.inputFile.empty() && !script.load(opt.inputFile, &error)) return Fail(2, error);

  std::unique_ptr<Window> window;
  if (!opt.headless) {
    window = std::make_unique<Window>();
    if (!window->open(1280, 720, &error)) return Fail(5, error);
  } else {
    InputFeed::SetScreenSize(1280, 720);
  }
  for (auto& m : Modules())
    if (m.start && !m.start(opt, &error)) return Fail(5, m.name + ": " + error);

  // --set acts before the first scene loads, as a menu would have set it.
  if (opt.quickHalf && Statics::Find("InitGame.quickHalf")) opt.sets.push_back("InitGame.quickHalf=true");
  for (auto& s : opt.sets)
    if (!Statics::Apply(s, &error)) return Fail(2, "--set " + error);

  std::string first = opt.scene.empty() ? (rt.buildList.empty() ? "" : rt.buildList[0]) : opt.scene;
  if (first.empty() || !rt.LoadSceneNow(first, &error)) return Fail(4, error.empty() ? "no start-up scene" : error);

  for (auto& p : opt.places)
    if (!ApplyPlace(p.name, p.value, &error)) return Fail(2, "--place: " + error);
  for (auto& p : opt.pushes)
    if (!ApplyPush(p.name, p.value, &error)) return Fail(2, "--push: " + error);

  std::unique_ptr<std::ofstream> trace;
  size_t traceLog = 0;
  if (!opt.traceFile.empty()) {
    trace = std::make_unique<std::ofstream>(opt.traceFile);
    if (!*trace) return Fail(3, "cannot write the trace file " + opt.traceFile);
  }

  rt.hooks.pollInput = [&] {
    script.applyDue(Time::realtimeSinceStartup());
    Autoplay::Feed();
    InputFeed::BeginFrame(Time::unscaledDeltaTime());
  };

  auto last = std::chrono::steady_clock::now();
  long frame = 0;
  while (true) {
    if (opt.frames && frame >= *opt.frames) break;
    float dt = opt.dt;
    if (window) {
      if (!window->pumpEvents()) break;
      auto now = std::chrono::steady_clock::now();
      if (!opt.fixedDt) dt = std::clamp(std::chrono::duration<float>(now - last).count(), 1e-4f, 0.1f);
      last = now;
    }
    if (opt.seconds && Time::realtimeSinceStartup() + dt * 0.5f > *opt.seconds) break;
    rt.Frame(dt);
    if (window) {
      for (auto& fn : BeforePresent()) fn();
      window->present();
    }
    ++frame;
    if (trace && frame % opt.traceEvery == 0) *trace << BuildTraceLine(&traceLog).dump() << "\n";
    if (Application::quitRequested()) break;
  }

  if (!opt.dumpFile.empty() && !WriteJson(opt.dumpFile, BuildStateDump()))
    return Fail(3, "cannot write the dump file " + opt.dumpFile);
  if (store.dirty()) store.Flush();  // a clean quit keeps what was set
  for (auto it = Modules().rbegin(); it != Modules().rend(); ++it)
    if (it->stop) it->stop();
  rt.Reset();
  if (window) window->close();
  return 0;
}

}  // namespace platform
