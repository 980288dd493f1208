#pragma once
// Animation tests: a fresh runtime with the headless render module (clips
// advance, nothing is drawn), the repo's assets, and a small figure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace animtest {

class AnimTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  platform::Runtime& rt() { return platform::Runtime::Get(); }
  // Frames of `dt` (1/8 s keeps every clock exact) until `seconds` have passed.
  void Run(float seconds, float dt = 0.125f);
  // Body (at 0, 0.9, 0) with Head, ArmL and ArmR below it.
  platform::GameObject* MakeFigure(const std::string& name = "Figure");
  std::vector<std::string> Errors() const;
};

}  // namespace animtest
