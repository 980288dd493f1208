#pragma once
// The engine as the game's tests start it: a fresh runtime, quiet log, input
// on a 1280x720 screen, the UI pass installed and frames fed at `dt`.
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
  rt.Reset();
  InputFeed::Reset();
  InputFeed::SetScreenSize(screenW, screenH);
  ui::UiSystem::Install();
  rt.hooks.pollInput = [dt] { InputFeed::BeginFrame(dt); };
  if (animate) rt.hooks.animate = [] { AnimationSystem::Advance(Time::deltaTime()); };
  Debug::Clear();
}

}  // namespace gametest
