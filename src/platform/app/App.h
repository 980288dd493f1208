#pragma once
#include <functional>
#include <stop_token>
#include <string>

#include "platform/app/Options.h"

namespace platform {

// The program: options, data dir, store, start-up scene, then the windowed or
// headless loop sharing one frame function. Returns the process exit code.
int RunApp(int argc, char** argv);

// Modules that need the window or the run's options plug in here at
// static-initialisation time (render, audio, the game's own). Each may be empty.
struct AppModule {
  using Start = std::function<bool(const Options&, std::string* error)>;
  AppModule(std::string n, Start s, std::function<void()> st = nullptr, std::function<void()> p = nullptr)
      : name(std::move(n)), start(std::move(s)), stop(std::move(st)), poll(std::move(p)) {}
  std::string name;
  Start start;  // after the store, before the first scene
  std::function<void()> stop;
  // Every frame, after the input file's events and before the input feed
  // turns the frame's events into phases: a source of input of its own.
  std::function<void()> poll;
  // Windowed runs only, on the main thread once video is up and before the
  // window opens (nothing may fork after; see Window::open): work
  // for the start (painting, loading a library) that then runs on one
  // worker thread, module after module, while the window opens and the
  // modules start. The work must touch no state but its own: whatever
  // waits for its results synchronises with it. A run that ends asks the
  // work to stop (the token) and waits for it.
  using Work = std::function<void(std::stop_token)>;
  using Prepare = std::function<Work(const Options&)>;
  Prepare prepare;
};
void RegisterAppModule(AppModule module);
// Called after each windowed frame, just before the window shows it (screen captures).
void RegisterBeforePresent(std::function<void()> fn);

}  // namespace platform
