#include "platform/app/App.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>
#include <thread>

#include "platform/app/InputScript.h"
#include "platform/app/Recorder.h"
#include "platform/app/StateDump.h"
#include "platform/app/Window.h"
#include "platform/core/Application.h"
#include "platform/core/Assets.h"
#include "platform/core/Debug.h"
#include "platform/core/DebugActions.h"
#include "platform/core/JsonAhead.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneFile.h"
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

// One run of the program, as phases. Each phase returns 0 to go on or the
// exit code; whichever phase ends the run, tearDown() runs once, in one order.
class AppRun {
 public:
  AppRun(int argc, char** argv) : argc_(argc), argv_(argv) {}

  int run() {
    using Phase = int (AppRun::*)();
    static constexpr Phase kPhases[] = {&AppRun::parse,        &AppRun::openStore,  &AppRun::loadInput,
                                        &AppRun::clockAndSeed, &AppRun::openWindow, &AppRun::startModules,
                                        &AppRun::applySets,    &AppRun::loadScene,  &AppRun::placeAndPush,
                                        &AppRun::openTrace,    &AppRun::loop,       &AppRun::writeDump};
    int code = 0;
    for (Phase p : kPhases)
      if ((code = (this->*p)()) != 0 || done_) break;
    tearDown();
    return code;
  }

 private:
  int fail(int code, const std::string& message) {
    std::fprintf(stderr, "pitchside: %s\n", message.c_str());
    return code;
  }

  int parse() {
    std::string error;
    if (!ParseOptions(argc_, argv_, &opt_, &error)) return fail(2, error);
    if (opt_.help) {
      std::cout << UsageText();
      done_ = true;
      return 0;
    }
    Application::SetHeadless(opt_.headless);
    if (opt_.dumpFile == "-") Debug::SetEchoToStderr(true);  // stdout holds the dump alone
    if (opt_.headless) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Runtime& rt = Runtime::Get();
    rt.assetRoot = FindAssets().string();
    Layers::Forget();  // the layer names are the asset root's
    if (!rt.loadBuildList()) return fail(4, "no build list at " + rt.assetRoot + "/scenes/build.json");
    return 0;
  }

  int openStore() {
    std::string error;
    fs::path dataDir;
    if (!PrepareDataDir(opt_.dataDir, &dataDir, &error)) return fail(3, error);
    Application::SetDataDir(dataDir.string());
    store_ = std::make_unique<SettingsStore>(dataDir);
    SettingsStore::SetCurrent(store_.get());
    return 0;
  }

  // The options first, then a recording's header, then the defaults.
  int clockAndSeed() {
    const nlohmann::json& rec = script_.header();
    std::string clock = opt_.clock;
    if (clock.empty() && rec.is_object() && rec.value("clock", nlohmann::json()).is_string()) clock = rec["clock"];
    if (!clock.empty()) {
      LocalTime t;
      if (!Clock::Parse(clock, &t)) return fail(2, "--clock needs YYYY-MM-DDTHH:MM:SS, got \"" + clock + "\"");
      Clock::SetStart(t);
    } else if (!opt_.headless) {
      Clock::UseSystemClock();
    }
    // Windowed play without --seed draws a fresh seed; headless runs always repeat.
    seed_ = opt_.seed.value_or(opt_.headless ? 1 : static_cast<unsigned long long>(
                                                   std::chrono::steady_clock::now().time_since_epoch().count()));
    if (!opt_.seed && rec.is_object() && rec.value("seed", nlohmann::json()).is_number_unsigned()) seed_ = rec["seed"];
    Random::Seed(seed_);
    return 0;
  }

  int loadInput() {
    std::string error;
    if (opt_.inputFile.empty()) return 0;
    if (!script_.load(opt_.inputFile, &error)) return fail(2, error);
    const nlohmann::json& rec = script_.header();
    if (!rec.is_object()) return 0;
    // A recording: its screen and its frames' time steps, checked here.
    auto bad = [&](const char* field, const char* what) {
      return fail(2, opt_.inputFile + ": field \"" + field + "\": " + what);
    };
    if (rec.contains("screen")) {
      const auto& sc = rec["screen"];
      if (!sc.is_array() || sc.size() != 2 || !sc[0].is_number_integer() || !sc[1].is_number_integer() ||
          sc[0].get<int>() < 1 || sc[1].get<int>() < 1 || sc[0].get<int>() > 16384 || sc[1].get<int>() > 16384)
        return bad("screen", "expected [width, height] in pixels");
      screen_ = {sc[0].get<int>(), sc[1].get<int>()};
    }
    if (rec.contains("steps")) {
      if (!rec["steps"].is_array()) return bad("steps", "expected a list of [frames, seconds]");
      for (const auto& st : rec["steps"]) {
        if (!st.is_array() || st.size() != 2 || !st[0].is_number_integer() || st[0].get<long>() < 1 ||
            !st[1].is_number() || !(st[1].get<float>() > 0) || st[1].get<float>() > 1)
          return bad("steps", "expected [frames, seconds] with seconds in (0, 1]");
        steps_.push_back({st[0].get<long>(), st[1].get<float>()});
      }
    }
    return 0;
  }

  int openWindow() {
    if (opt_.size) screen_ = *opt_.size;
    if (opt_.headless) {
      InputFeed::SetScreenSize(screen_.first, screen_.second);
      return 0;
    }
    // Opening the window loads the GL driver; the modules' start-up work
    // that needs none of it runs meanwhile, from once video is up (see open).
    std::string error;
    window_ = std::make_unique<Window>();
    if (!window_->open(screen_.first, screen_.second, &error, [this] { startPreparing(); })) return fail(5, error);
    return 0;
  }

  void startPreparing() {
    std::vector<AppModule::Work> work;
    // The first scene's file is parsed first: it is wanted as soon as the modules have started.
    const Runtime& rt = Runtime::Get();
    const std::string first = opt_.scene.empty() ? (rt.buildList.empty() ? "" : rt.buildList[0]) : opt_.scene;
    if (!first.empty()) work.push_back([read = ReadJsonFileAhead(SceneFileFor(first, rt.assetRoot))](std::stop_token) { read(); });
    for (AppModule& m : Modules())
      if (m.prepare)
        if (auto w = m.prepare(opt_)) work.push_back(std::move(w));
    if (work.empty()) return;
    // Each piece is only ahead of time: whoever needs its result does the
    // work itself when it is not there, so a piece that throws, or a worker
    // that cannot start, costs time and nothing else.
    try {
      preparing_ = std::jthread([work = std::move(work)](std::stop_token stop) {
        for (const auto& w : work) try {
            if (!stop.stop_requested()) w(stop);
          } catch (...) {
          }
      });
    } catch (const std::system_error&) {
    }
  }
  void finishPreparing() {
    if (!preparing_.joinable()) return;
    preparing_.request_stop();
    preparing_.join();
    ForgetJsonAhead();
  }

  int startModules() {
    std::string error;
    for (AppModule& m : Modules()) {
      if (m.start && !m.start(opt_, &error)) return fail(5, m.name + ": " + error);
      started_.push_back(&m);
    }
    return 0;
  }

  // --set acts before the first scene loads, as a menu would have set it.
  int applySets() {
    std::string error;
    for (auto& s : opt_.sets)
      if (!Statics::Apply(s, &error)) return fail(2, "--set " + error);
    return 0;
  }

  int loadScene() {
    Runtime& rt = Runtime::Get();
    std::string error;
    std::string first = opt_.scene.empty() ? (rt.buildList.empty() ? "" : rt.buildList[0]) : opt_.scene;
    if (first.empty() || !rt.LoadSceneNow(first, &error))
      return fail(4, error.empty() ? "no start-up scene" : error);
    return 0;
  }

  int placeAndPush() {
    std::string error;
    for (auto& p : opt_.places)
      if (!ApplyPlace(p.name, p.value, &error)) return fail(2, "--place: " + error);
    for (auto& p : opt_.pushes)
      if (!ApplyPush(p.name, p.value, &error)) return fail(2, "--push: " + error);
    return 0;
  }

  int openTrace() {
    if (opt_.traceFile.empty()) return 0;
    trace_ = std::make_unique<std::ofstream>(opt_.traceFile);
    if (!*trace_) return fail(3, "cannot write the trace file " + opt_.traceFile);
    return 0;
  }

  int loop() {
    Runtime& rt = Runtime::Get();
    if (!opt_.recordFile.empty())
      recorder_.start(seed_, Input::screenWidth(), Input::screenHeight(), Clock::Format(Clock::Now()));
    rt.hooks.pollInput = [this] {
      if (!opt_.recordFile.empty()) recorder_.beginFrame(Time::realtimeSinceStartup());
      script_.applyDue(Time::realtimeSinceStartup());
      for (AppModule* m : started_)
        if (m->poll) m->poll();
      InputFeed::BeginFrame(Time::unscaledDeltaTime());
    };
    auto last = std::chrono::steady_clock::now();
    long frame = 0;
    while (true) {
      if (opt_.frames && frame >= *opt_.frames) break;
      float dt = opt_.dt;
      const bool replaying = !steps_.empty();
      if (replaying) {  // a recording's frames, each with its own step, and then the run is over
        if (step_ >= steps_.size()) break;
        dt = steps_[step_].second;
        if (++stepFrame_ >= steps_[step_].first) {
          ++step_;
          stepFrame_ = 0;
        }
      }
      if (window_) {
        if (!window_->pumpEvents()) break;
        auto now = std::chrono::steady_clock::now();
        if (!opt_.fixedDt && !replaying) dt = std::clamp(std::chrono::duration<float>(now - last).count(), 1e-4f, 0.1f);
        last = now;
      }
      if (opt_.seconds && Time::realtimeSinceStartup() + dt * 0.5f > *opt_.seconds) break;
      rt.Frame(dt);
      if (!opt_.recordFile.empty()) recorder_.endFrame(dt);
      if (window_) {
        for (auto& fn : BeforePresent()) fn();
        window_->present();
      }
      ++frame;
      if (trace_ && frame % opt_.traceEvery == 0) *trace_ << BuildTraceLine(&traceLog_).dump() << "\n";
      if (Application::quitRequested()) break;
    }
    return 0;
  }

  int writeDump() {
    std::string error;
    if (!opt_.recordFile.empty() && !recorder_.write(opt_.recordFile, &error)) return fail(3, error);
    if (!opt_.dumpFile.empty() && !WriteJson(opt_.dumpFile, BuildStateDump()))
      return fail(3, "cannot write the dump file " + opt_.dumpFile);
    return 0;
  }

  // Every exit comes here, in one order: the store keeps what was set, the
  // scene is torn down while every module still runs, the modules stop in
  // reverse, the engine context resets, and the window goes last. Nothing is
  // left for static destructors.
  void tearDown() {
    finishPreparing();
    if (store_ && store_->dirty()) store_->Flush();
    Runtime::Get().clearScene();
    for (auto it = started_.rbegin(); it != started_.rend(); ++it)
      if ((*it)->stop) (*it)->stop();
    started_.clear();
    Runtime::Get().Reset();  // the frame hooks too: the input hook holds this run
    if (window_) window_->close();
    trace_.reset();
    store_.reset();
  }

  int argc_;
  char** argv_;
  bool done_ = false;
  Options opt_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Window> window_;
  std::jthread preparing_;  // the modules' prepared work; joined on any way out
  std::vector<AppModule*> started_;
  InputScript script_;
  Recorder recorder_;
  unsigned long long seed_ = 1;
  std::pair<int, int> screen_{1280, 720};
  std::vector<std::pair<long, float>> steps_;  // a recording's runs of equal time steps
  size_t step_ = 0;
  long stepFrame_ = 0;
  std::unique_ptr<std::ofstream> trace_;
  size_t traceLog_ = 0;
};
}  // namespace

void RegisterAppModule(AppModule module) { Modules().push_back(std::move(module)); }
void RegisterBeforePresent(std::function<void()> fn) { BeforePresent().push_back(std::move(fn)); }

int RunApp(int argc, char** argv) { return AppRun(argc, argv).run(); }

}  // namespace platform
