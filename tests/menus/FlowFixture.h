#pragma once
// The scene-based menus with the build's own scenes on a 1280 x 720 screen,
// the flow chosen, at 1/60 s a frame.
#include <gtest/gtest.h>

#include <string>

#include "GameRuntime.h"
#include "content/MatchArt.h"
#include "match/GameManager.h"
#include "menus/ButtonAction.h"
#include "menus/MenuFlow.h"
#include "menus/SavedKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

class FlowFixture : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;

  void SetUp() override {
    gametest::FreshRuntime(kDt, 1280, 720, false);
    platform::Runtime& rt = platform::Runtime::Get();
    savedRoot_ = rt.assetRoot;
    rt.assetRoot = PITCHSIDE_BINARY_DIR "/assets";
    ASSERT_TRUE(rt.loadBuildList());
    content::RegisterContentArt(content::CurrentSides());
    MenuFlow::SetOverride(MenuFlow::kScenes);
  }
  void TearDown() override {
    MenuFlow::SetOverride("");
    platform::Runtime& rt = platform::Runtime::Get();
    rt.Reset();
    rt.hooks = {};
    rt.assetRoot = savedRoot_;
    rt.buildList.clear();
    platform::InputFeed::Reset();
  }

  void Open(const std::string& scene) {
    std::string error;
    ASSERT_TRUE(platform::Runtime::Get().LoadSceneNow(scene, &error)) << error;
    Frames(2);
  }
  void Frames(int n = 1) {
    for (int k = 0; k < n; ++k) platform::Runtime::Get().Frame(kDt);
  }
  void BackKey() {
    platform::InputFeed::KeyDown("escape");
    Frames();
    platform::InputFeed::KeyUp("escape");
    Frames();
  }
  static std::string Scene() { return platform::SceneManager::ActiveSceneName(); }
  // A button of `role` pressed in the current scene, on an object of its own.
  static void Press(Buttons role) {
    auto* b = platform::CreateObject("Pressed")->AddComponent<ButtonAction>();
    b->buttonType = role;
    b->Act();
  }
  static void Mode(bool quick, bool pending) {
    GameManager::SharedObject().isQuickMatch = quick;
    SavedKeys::HasPendingCup.Set(pending);
  }

 private:
  std::string savedRoot_;
};
