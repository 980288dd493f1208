#pragma once
// The utilities on the game fixture, with frames of a chosen real frame
// time where a test needs one, and an empty settings store.
#include <gtest/gtest.h>

#include "GameRuntime.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

class UtilFixture : public gametest::GameFixture {
 protected:
  using GameFixture::Frames;
  // Frames of `dt` real seconds each (the input's frame time follows).
  void Frames(int n, float dt) {
    platform::Runtime& rt = platform::Runtime::Get();
    rt.hooks.pollInput = [dt] { platform::InputFeed::BeginFrame(dt); };
    for (int i = 0; i < n; ++i) rt.Frame(dt);
    rt.hooks.pollInput = [] { platform::InputFeed::BeginFrame(kDt); };
  }
};
