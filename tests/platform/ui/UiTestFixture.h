#pragma once
// A running engine with the input feed and the UI hooks, stepped one frame
// at a time; touch helpers take GUI points (pixels, origin top left).
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/ui/UiSystem.h"

namespace platform::testing {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Runtime::Get().Reset();
    GamepadButtons::Clear();
    Resize(1280, 720);
    ui::UiSystem::Install();
    Runtime::Get().hooks.pollInput = [] { InputFeed::BeginFrame(Time::unscaledDeltaTime()); };
    Debug::Clear();
  }
  void TearDown() override {
    Runtime::Get().Reset();
    GamepadButtons::Clear();
  }

  static void Resize(int w, int h) { InputFeed::SetScreenSize(w, h); }
  static float H() { return static_cast<float>(Input::screenHeight()); }
  static void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) Runtime::Get().Frame(1.0f / 60);
  }
  static GameObject* Make(const std::string& name, GameObject* parent = nullptr) {
    return CreateObject(name, parent ? parent->transform() : nullptr);
  }
  // Touches at GUI points.
  static void Down(int id, Vector2 gui) { InputFeed::TouchDown(id, gui.x, H() - gui.y); }
  static void Move(int id, Vector2 gui) { InputFeed::TouchMove(id, gui.x, H() - gui.y); }
  static void Up(int id, Vector2 gui) { InputFeed::TouchUp(id, gui.x, H() - gui.y); }
  static bool Logged(const std::string& part) {
    for (auto& e : Debug::Entries())
      if (e.text.find(part) != std::string::npos) return true;
    return false;
  }
};

}  // namespace platform::testing
