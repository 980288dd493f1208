#pragma once
// The build's own scenes and the menus' pictures on a 1280 x 720 screen at
// 1/60 s a frame: what every menu test starts from.
#include <gtest/gtest.h>

#include <string>

#include "GameRuntime.h"
#include "content/MatchArt.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

class MenuScenesFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;

  void SetUp() override {
    gametest::FreshRuntime(kDt, 1280, 720, false);
    platform::Runtime& rt = platform::Runtime::Get();
    savedRoot_ = rt.assetRoot;
    rt.assetRoot = PITCHSIDE_BINARY_DIR "/assets";
    ASSERT_TRUE(rt.loadBuildList());
    content::RegisterContentArt(content::CurrentSides());
  }
  void TearDown() override {
    platform::Runtime& rt = platform::Runtime::Get();
    rt.Reset();
    rt.assetRoot = savedRoot_;
    rt.buildList.clear();
  }
  void Frames(int n = 1) {
    for (int k = 0; k < n; ++k) platform::Runtime::Get().Frame(kDt);
  }

 private:
  std::string savedRoot_;
};
