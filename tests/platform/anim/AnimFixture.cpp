/*
 * Gives each animation test a reset runtime, a cleared log and the headless render module, then
 * takes them down again. Tests step time with Run, build a small figure with MakeFigure and read
 * back logged errors with Errors, which holds just their own because SetUp clears the log first.
 */
#include "AnimFixture.h"

#include "platform/anim/AnimationClips.h"
#include "platform/core/Debug.h"
#include "platform/render/RenderModule.h"

using namespace platform;

namespace animtest {

void AnimTest::SetUp() {
  rt().Reset();
  Debug::SetEcho(false);
  Debug::Clear();
  rt().assetRoot = PITCHSIDE_SOURCE_DIR "/assets";
  AnimationClips::Forget();
  std::string error;
  ASSERT_TRUE(RenderModule::Start({}, &error)) << error;
}

void AnimTest::TearDown() {
  RenderModule::Stop();
  rt().Reset();
  AnimationClips::Forget();
}

void AnimTest::Run(float seconds, float dt) {
  // The added half rounds to the nearest count, so a quotient just under a whole number loses no
  // frame: 1.25 s at 0.125 gives 10.
  int frames = static_cast<int>(seconds / dt + 0.5f);
  for (int i = 0; i < frames; ++i) rt().Frame(dt);
}

GameObject* AnimTest::MakeFigure(const std::string& name) {
  GameObject* root = CreateObject(name);
  GameObject* body = CreateObject("Body", root->transform());
  body->transform()->setLocalPosition({0, 0.9f, 0});
  CreateObject("Head", body->transform())->transform()->setLocalPosition({0, 0.5f, 0});
  CreateObject("ArmL", body->transform())->transform()->setLocalPosition({-0.3f, 0.35f, 0});
  CreateObject("ArmR", body->transform())->transform()->setLocalPosition({0.3f, 0.35f, 0});
  return root;
}

std::vector<std::string> AnimTest::Errors() const {
  std::vector<std::string> out;
  for (auto& e : Debug::Entries())
    if (e.error) out.push_back(e.text);
  return out;
}

}  // namespace animtest
