#pragma once
// The utilities on a fresh runtime: a 1280x720 screen, frames fed through
// the runtime with a chosen real frame time, and an empty settings store.
#include <gtest/gtest.h>

#include "GameRuntime.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

class UtilFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;
  void SetUp() override { gametest::FreshRuntime(kDt, 1280, 720, false); }
  void TearDown() override {
    platform::Runtime& rt = platform::Runtime::Get();
    rt.Reset();
  }
  // Frames of `dt` real seconds each (the input's frame time follows).
  void Frames(int n, float dt = kDt) {
    platform::Runtime& rt = platform::Runtime::Get();
    rt.hooks.pollInput = [dt] { platform::InputFeed::BeginFrame(dt); };
    for (int i = 0; i < n; ++i) rt.Frame(dt);
  }
};
