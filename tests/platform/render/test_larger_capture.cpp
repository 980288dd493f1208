// A screenshot larger than the screen is drawn larger, with the UI drawn
// again over it, rather than made by repeating the screen's pixels.
#include <filesystem>

#include "GLFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Textures.h"

using namespace platform;

namespace rendertest {
namespace {

class LargerCapture : public GLTest {
 protected:
  void SetUp() override {
    GLTest::SetUp();
    if (HasFatalFailure()) return;
    GameObject* camObj = CreateObject("Main Camera");
    camObj->transform()->setPosition({0, 2, -6});
    camObj->transform()->setEulerAngles({15, 0, 0});
    camObj->AddComponent<Camera>()->clearColor = {0.1f, 0.1f, 0.3f, 1};
    CreateObject("Sun")->AddComponent<Light>();
    // A box turned 45 degrees: its edges cross the pixel grid slantwise.
    GameObject* box = CreateObject("Box");
    box->transform()->setEulerAngles({0, 45, 30});
    box->transform()->setLocalScale({2, 2, 2});
    auto* r = box->AddComponent<MeshRenderer>();
    r->mesh.id = "box";
    r->material.color = {0.9f, 0.8f, 0.1f, 1};
  }
  void TearDown() override {
    ScreenCapture::SetOverlay(nullptr);
    GLTest::TearDown();
  }
};

// 3 x 3 blocks of the large picture that are not one colour: with pixels
// repeated there would be none.
int MixedBlocks(const Image& img, int k) {
  int mixed = 0;
  for (int by = 0; by + k <= img.height; by += k)
    for (int bx = 0; bx + k <= img.width; bx += k) {
      const uint8_t* first = &img.rgba[(static_cast<size_t>(by) * img.width + bx) * 4];
      bool same = true;
      for (int y = by; y < by + k && same; ++y)
        for (int x = bx; x < bx + k && same; ++x) {
          const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
          same = p[0] == first[0] && p[1] == first[1] && p[2] == first[2];
        }
      mixed += !same;
    }
  return mixed;
}

TEST_F(LargerCapture, ThreeTimesTheScreenIsDrawnAtThatSizeWithTheOverlay) {
  int overlayWidth = 0, overlayHeight = 0;
  ScreenCapture::SetOverlay([&](int w, int h) {
    overlayWidth = w;
    overlayHeight = h;
  });
  const std::string file = OutputPath("larger_capture_x3.png");
  std::filesystem::remove(file);
  Frame();
  ASSERT_TRUE(ScreenCapture::Request(file, 3));
  const Image shown = Frame();
  Image saved;
  std::string error;
  ASSERT_TRUE(Textures::LoadPng(file, &saved, &error)) << error;
  ASSERT_EQ(saved.width, 3 * kWidth);
  ASSERT_EQ(saved.height, 3 * kHeight);
  EXPECT_EQ(overlayWidth, 3 * kWidth);
  EXPECT_EQ(overlayHeight, 3 * kHeight);
  EXPECT_GT(MixedBlocks(saved, 3), 50);
  // The same view: the box's colour where the screen shows it.
  Color small = PixelAt(shown, kWidth / 2, kHeight / 2), large = PixelAt(saved, 3 * kWidth / 2, 3 * kHeight / 2);
  EXPECT_NEAR(small.r, large.r, 0.05f);
  EXPECT_NEAR(small.g, large.g, 0.05f);
  EXPECT_NEAR(small.b, large.b, 0.05f);
  // The window's own frame is untouched by the larger drawing.
  EXPECT_EQ(Frame().width, kWidth);
}

}  // namespace
}  // namespace rendertest
