// The module without a window: a null renderer, clips still advance.
#include <gtest/gtest.h>

#include "platform/anim/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"

using namespace platform;

namespace {

// Starts the render module with no window and checks that frames still move animation while
// drawing and capture stay off. Errors are read back from the Debug log, which is emptied before
// each test. The module is stopped before the Runtime it hooks into is reset.
class HeadlessModule : public ::testing::Test {
 protected:
  void SetUp() override {
    Runtime::Get().Reset();
    Debug::SetEcho(false);
    Debug::Clear();
  }
  void TearDown() override {
    // The screenshot test has already stopped the module by then, so Stop must accept a second
    // call.
    RenderModule::Stop();
    Runtime::Get().Reset();
  }
  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (auto& e : Debug::Entries())
      if (e.error) out.push_back(e.text);
    return out;
  }
};

TEST_F(HeadlessModule, DrawsNothingButClipsAdvance) {
  std::string error;
  ASSERT_TRUE(RenderModule::Start({}, &error)) << error;
  EXPECT_EQ(Renderer::Current(), nullptr);
  EXPECT_FALSE(static_cast<bool>(Runtime::Get().hooks.render));
  auto* anim = CreateObject("Fan")->AddComponent<Animation>();
  anim->AddClip("cheer", 1, WrapMode::Once);
  anim->Play("cheer");
  // Four steps of 0.125 s make 0.5 s, half of the one-second clip; these values are exact in
  // binary.
  for (int i = 0; i < 4; ++i) Runtime::Get().Frame(0.125f);
  EXPECT_FLOAT_EQ(anim->state("cheer")->normalizedTime(), 0.5f);
}

TEST_F(HeadlessModule, ScreenCaptureIsRefusedWithAnError) {
  std::string error;
  ASSERT_TRUE(RenderModule::Start({}, &error));
  EXPECT_FALSE(ScreenCapture::Request("/tmp/never.png"));
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_NE(Errors()[0].find("/tmp/never.png"), std::string::npos);
}

TEST_F(HeadlessModule, ScreenshotOptionSaysItIsNotTaken) {
  std::string error;
  ASSERT_TRUE(RenderModule::Start({false, {{"shot.png", 2}}, {}}, &error));
  RenderModule::Stop();
  // Collected after Stop, so a repeated message at shutdown would be counted too.
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);  // said once, at start; not again at the end
  EXPECT_NE(errors[0].find("--screenshot"), std::string::npos);
  EXPECT_NE(errors[0].find("shot.png"), std::string::npos);
}

}  // namespace
