// The celebration after a goal, the crowd's clips and the warm-up animator.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "match/AudienceScript.h"
#include "match/animationControllernew.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"
#include "test_clock_fixture.h"

namespace {
using platform::Vector3;

class GoalCelebration : public MatchFlowTest {
 protected:
  void SetUp() override {
    MatchFlowTest::SetUp();
    MakeBall();
    MakeCameras();
    Frames();
  }
  platform::Camera* OwnCamera() const { return celebration->GetComponent<platform::Camera>(); }
};

TEST_F(GoalCelebration, WaitsOffStageUntilAGoal) {
  EXPECT_EQ(GoalCeleberationManager::manager.get(), celebration);
  EXPECT_FALSE(Celebrating(0)->activeSelf());
  EXPECT_FALSE(Celebrating(1)->activeSelf());
  EXPECT_FALSE(OwnCamera()->enabled());
  EXPECT_TRUE(mainCamera->enabled());
}

TEST_F(GoalCelebration, OneSideRunsAndCheersForTwoAndAHalfSeconds) {
  for (int side : {0, 1}) {
    SCOPED_TRACE(side);
    GoalCeleberationManager::PlayCeleberation(side);
    platform::GameObject* runner = Celebrating(side);
    ASSERT_TRUE(runner->activeSelf());
    EXPECT_FALSE(Celebrating(1 - side)->activeSelf());
    EXPECT_TRUE(OwnCamera()->enabled());
    EXPECT_FALSE(mainCamera->enabled());
    EXPECT_EQ(celebration->globlePlayerIndex, side);

    auto* anim = runner->GetComponent<platform::Animation>();
    Frames();  // its idle, played when first switched on, does not take over
    EXPECT_TRUE(anim->IsPlaying(CPlayerScript::kRun));
    // Runs along its facing (toward the camera) until 0.9 of the run clip.
    Run(1.4f * 0.9f - 2 * kDt);
    const float ran = -30 - runner->transform()->position().z;
    EXPECT_NEAR(ran, 4 * 1.4f * 0.9f, 0.2f);
    Run(0.5f);
    EXPECT_NEAR(-30 - runner->transform()->position().z, ran, 0.1f);
    EXPECT_TRUE(anim->IsPlaying(CPlayerScript::kAfterRunning) || anim->IsPlaying(CPlayerScript::kAfterGoal));

    Run(0.8f);  // past 2.5 s in all
    EXPECT_FALSE(runner->activeSelf());
    EXPECT_FALSE(OwnCamera()->enabled());
    EXPECT_TRUE(mainCamera->enabled());
    ExpectNear(runner->transform()->position(), {0, 0, -30});  // back on its spot
    EXPECT_FALSE(anim->isPlaying());
  }
}

TEST_F(GoalCelebration, WithoutAManagerAGoalSimplyHasNone) {
  platform::Destroy(celebration->gameObject());
  Frames();
  GoalCeleberationManager::PlayCeleberation(0);
  Frames();
  EXPECT_TRUE(mainCamera->enabled());
}

class CrowdClips : public MatchFlowTest {
 protected:
  // A section with every crowd clip, `clipLength` s each, starting on idle.
  AudienceScript* Section(float clipLength) {
    platform::Random::Seed(3);
    platform::GameObject* section = platform::CreateObject("CrowdSouth");
    anim = section->AddComponent<platform::Animation>();
    for (const char* clip : AudienceScript::kClips) anim->AddClip(clip, clipLength, platform::WrapMode::Once);
    anim->clip = "idle";
    return section->AddComponent<AudienceScript>();
  }
  platform::Animation* anim = nullptr;
};

TEST_F(CrowdClips, PicksAnotherClipWheneverOneEnds) {
  auto* crowd = Section(0.5f);
  Frames();
  EXPECT_EQ(crowd->currentAnimation, "idle");
  EXPECT_TRUE(anim->IsPlaying("idle"));
  std::set<std::string> seen;
  int stillFrames = 0;  // a clip ends after the frame's Update: the next one picks
  for (int i = 0; i < 64 * 20; ++i) {
    Frames();
    stillFrames = anim->IsPlaying(crowd->currentAnimation) ? 0 : stillFrames + 1;
    ASSERT_LE(stillFrames, 1) << crowd->currentAnimation;
    seen.insert(crowd->currentAnimation);
  }
  EXPECT_EQ(seen.size(), std::size(AudienceScript::kClips));
}

// The section keeps its clip's state between frames; what it asks must
// follow the name set from outside and a clip replaced under it.
TEST_F(CrowdClips, FollowsANameSetFromOutsideAndAReplacedClip) {
  auto* crowd = Section(60);
  Frames(2);
  ASSERT_EQ(crowd->currentAnimation, "idle");
  // A name that is not playing: the next frame picks a clip and plays it.
  crowd->currentAnimation = "applause";
  Frames();
  EXPECT_TRUE(anim->IsPlaying(crowd->currentAnimation)) << crowd->currentAnimation;
  // The playing clip replaced by a new, stopped one: asked afresh, and picked again.
  const std::string before = crowd->currentAnimation;
  anim->AddClip(before, 60, platform::WrapMode::Once);
  ASSERT_FALSE(anim->IsPlaying(before));
  Frames();
  EXPECT_TRUE(anim->IsPlaying(crowd->currentAnimation)) << crowd->currentAnimation;
}

class WarmUpKeys : public MatchFlowTest {};

TEST_F(WarmUpKeys, EachKeyPicksOneBlend) {
  platform::GameObject* go = platform::CreateObject("Figure");
  auto* animator = go->AddComponent<platform::Animator>();
  animator->clips = {{"crowd"}};
  animator->baseClip = "idle";
  animator->blends = {{"applause", "warmup1"}, {"applause2", "warmup2"}, {"celebration", "warmup3"}};
  auto* controller = go->AddComponent<animationControllernew>();
  Frames();
  EXPECT_EQ(controller->anim.get(), animator);
  const std::pair<const char*, std::array<float, 3>> cases[] = {
      {"a", {0.2f, 0, 0}}, {"b", {0, 0.2f, 0}}, {"c", {0, 0, 0.2f}}};
  for (const auto& [key, values] : cases) {
    SCOPED_TRACE(key);
    platform::InputFeed::KeyDown(key);
    Frames();
    platform::InputFeed::KeyUp(key);
    Frames();
    EXPECT_FLOAT_EQ(animator->GetFloat("warmup1"), values[0]);
    EXPECT_FLOAT_EQ(animator->GetFloat("warmup2"), values[1]);
    EXPECT_FLOAT_EQ(animator->GetFloat("warmup3"), values[2]);
  }
  EXPECT_TRUE(controller->IsInvoking<&animationControllernew::Idle>());
  for (const auto& e : platform::Debug::Entries()) EXPECT_FALSE(e.error) << e.text;
}

}  // namespace
