#pragma once
// Render tests: a real window and GL context (tests run under
// scripts/with-display, which starts Xvfb when there is no display). With no
// display the tests fail and say so; they never pass without drawing.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Runtime.h"
#include "platform/render/MeshData.h"

namespace rendertest {

class GLTest : public ::testing::Test {
 public:
  static constexpr int kWidth = 640, kHeight = 360;

 protected:
  void SetUp() override;
  void TearDown() override;
  platform::Runtime& rt() { return platform::Runtime::Get(); }
  // One frame through the runtime (3D drawn by the render module), then the
  // frame's screen captures; the image is what the window shows.
  platform::Image Frame(float dt = 1.0f / 64);
  // Where the test's pictures go, for a person to look at.
  static std::string OutputPath(const std::string& file);
  static bool ContextReady();
};

// Pixel at (x, y) from the top left, as 0..1 colour.
platform::Color PixelAt(const platform::Image& img, int x, int y);

}  // namespace rendertest
