/*
 * Runs a test inside the scene-based menus: SetUp forces that flow through the MenuFlow override,
 * and TearDown lifts it before the base fixture clears up. A test loads a scene with Open, sets
 * mode and pending cup, presses a role or the back key, then lets frames pass before reading
 * Scene, because a press only asks for a load.
 */
#pragma once
// The scene-based menus, the flow chosen.
#include <gtest/gtest.h>

#include <string>

#include "MenuScenesFixture.h"
#include "match/GameManager.h"
#include "menus/ButtonAction.h"
#include "menus/MenuFlow.h"
#include "menus/SavedKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"

class FlowFixture : public MenuScenesFixture {
 protected:
  void SetUp() override {
    MenuScenesFixture::SetUp();
    MenuFlow::SetOverride(MenuFlow::kScenes);
  }
  void TearDown() override {
    MenuFlow::SetOverride("");
    MenuScenesFixture::TearDown();
  }

  void Open(const std::string& scene) {
    std::string error;
    ASSERT_TRUE(platform::Runtime::Get().LoadSceneNow(scene, &error)) << error;
    Frames(2);
  }
  // Down and up get a frame each, so a second call counts as a new press.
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
};
