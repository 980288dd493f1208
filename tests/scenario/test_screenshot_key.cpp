// The screenshot key in a window, through the real program: K saves a
// picture GOOD (three) times the window's size into the data dir's
// Screenshots folder, the UI drawn over it at that size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/render/Textures.h"
#include "scenario/fixtures/match_runner.h"

namespace {
using namespace match_runner;

// A camera on a dark background and a red canvas square in the top left
// corner, 100 design units wide (112.5 pixels on the 720-high window).
const char* const kScene = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 1, -5],
   "components": [{"type": "Camera", "fields": {"clearColor": "#101830"}}]},
  {"name": "UI", "components": [{"type": "Canvas"}], "children": [
    {"name": "Square", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                           "anchoredPosition": [0, 0], "sizeDelta": [100, 100]}},
      {"type": "Image", "fields": {"color": "#FF0000"}}]}]},
  {"name": "ScreenshotKey", "components": [{"type": "CaptureScreenshot", "fields": {"quality": "GOOD"}}]}
]})";

TEST(ScreenshotKey, KSavesAPictureThreeTimesTheWindowInTheDataDir) {
  ASSERT_TRUE(std::getenv("DISPLAY")) << "no display: run under scripts/with-display (it starts Xvfb)";
  const fs::path dir = TempDir("screenshot-key");
  const json input = json::array({{{"t", 0.3}, {"key", "down"}, {"name", "k"}}, {{"t", 0.35}, {"key", "up"}, {"name", "k"}}});
  Program run(dir, {"--seconds", "0.8", "--dt", "0.05"}, input);
  std::ofstream(dir / "scene.json") << kScene;
  run.Args({"--scene", (dir / "scene.json").string()});
  Result r = run.GoChecked();

  const fs::path shot = dir / "data" / "Screenshots" / "Screenshot-0.png";
  platform::Image picture;
  std::string error;
  ASSERT_TRUE(platform::Textures::LoadPng(shot.string(), &picture, &error)) << error << "\n" << r.stderrText;
  EXPECT_EQ(picture.width, 3 * 1280);
  EXPECT_EQ(picture.height, 3 * 720);
  EXPECT_FALSE(fs::exists(dir / "data" / "Screenshots" / "Screenshot-1.png"));
  auto red = [&](int x, int y) {
    const uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
    return p[0] > 200 && p[1] < 60 && p[2] < 60;
  };
  // The square covers 337 of the large picture's pixels, not 112.
  EXPECT_TRUE(red(10, 10));
  EXPECT_TRUE(red(320, 320));
  EXPECT_FALSE(red(360, 360));
}

}  // namespace
