#pragma once
// The engine as the game's tests start it: a fresh runtime (the engine
// context's one reset), quiet log, input on a 1280x720 screen, the UI pass
// installed and frames fed at `dt`; and the fixture base most game tests
// stand on, with one frame time.
#include <gtest/gtest.h>

#include <string>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace gametest {

// `animate`: clips advance every frame (headless: nothing is posed for drawing).
inline void FreshRuntime(float dt, int screenW, int screenH, bool animate) {
  using namespace platform;
  Debug::SetEcho(false);
  Runtime& rt = Runtime::Get();
  rt.Reset();  // input, joystick, pad and UI state included
  InputFeed::SetScreenSize(screenW, screenH);
  ui::UiSystem::Install();
  rt.hooks.pollInput = [dt] { InputFeed::BeginFrame(dt); };
  if (animate) rt.hooks.animate = [] { AnimationSystem::Advance(Time::deltaTime()); };
  Debug::Clear();
}

// One frame time (a power of two, so seconds add up exactly), one start-up,
// the build's asset root, and frames or seconds stepped one way.
class GameFixture : public ::testing::Test {
 public:
  static constexpr float kDt = 1.0f / 64;
  static constexpr int kScreenW = 1280, kScreenH = 720;

 protected:

  // The root a test found is taken once, so a test that runs SetUp and
  // TearDown again per case still leaves it as it was.
  GameFixture() : savedRoot_(platform::Runtime::Get().assetRoot) {}

  void SetUp() override {
    FreshRuntime(kDt, kScreenW, kScreenH, true);
    platform::Runtime::Get().assetRoot = PITCHSIDE_BINARY_DIR "/assets";
  }
  void TearDown() override {
    platform::Runtime& rt = platform::Runtime::Get();
    rt.Reset();
    rt.assetRoot = savedRoot_;
  }

  static void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) platform::Runtime::Get().Frame(kDt);
  }
  // Frames until `seconds` of game time have passed.
  static void Run(float seconds) { Frames(static_cast<int>(seconds / kDt + 0.5f)); }
  static float Seconds() { return platform::Time::time(); }

 private:
  std::string savedRoot_;
};

}  // namespace gametest
