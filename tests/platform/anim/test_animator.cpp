// The animator: float parameters set the weight of each blend clip over the base.
#include "AnimFixture.h"
#include "platform/anim/AnimationClips.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Pose.h"
#include "platform/core/SceneLoader.h"

using namespace platform;

namespace animtest {
namespace {

// Two looping clips turning Body about y: "base" to 0 degrees, "lean" to 90.
void AddLeanSet() {
  // Each track gets a single key at time 0, and a sample past the last key holds it, so the pose
  // does not depend on the clock and only the weights can change it. The heights differ too, 1 for
  // "base" and 2 for "lean", so positions are blended as well as turns.
  auto set = std::make_shared<AnimationClipSet>();
  set->id = "lean_test";
  for (float yaw : {0.f, 90.f}) {
    auto c = std::make_shared<AnimationClip>();
    c->name = yaw == 0 ? "base" : "lean";
    c->length = 1;
    c->wrap = WrapMode::Loop;
    BoneTrack t;
    t.bone = "Body";
    t.rotation = {{0, Euler(0, yaw, 0)}};
    t.position = {{0, {0, yaw == 0 ? 1.f : 2.f, 0}}};
    c->tracks.push_back(t);
    set->clips.push_back(c);
  }
  AnimationClips::Add(set);
}

TEST_F(AnimTest, ParametersBlendClipsByWeight) {
  AddLeanSet();
  // With nothing drawn, clips keep time but leave the bones alone, so posing is switched on for
  // Body to move.
  AnimationSystem::SetPosing(true);
  GameObject* fig = MakeFigure();
  auto* an = fig->AddComponent<Animator>();
  an->clips = {{"lean_test"}};
  an->baseClip = "base";
  an->blends = {{"lean", "warmup1"}};
  Transform* body = FindBone(fig->transform(), "Body");

  // The weight is the parameter held to at most 1, so 3 gives the same row as 1. Yaw is 90 times
  // the weight and height is 1 plus the weight: 0.2 gives 18 degrees and 1.2.
  const struct {
    float value, weight, yaw, height;
  } rows[] = {{0, 0, 0, 1}, {0.2f, 0.2f, 18, 1.2f}, {0.5f, 0.5f, 45, 1.5f}, {1, 1, 90, 2}, {3, 1, 90, 2}};
  for (auto& row : rows) {
    an->SetFloat("warmup1", row.value);
    // The weights and the pose are read after a frame has run with the new value.
    rt().Frame(0.125f);
    EXPECT_FLOAT_EQ(an->GetFloat("warmup1"), row.value);
    EXPECT_NEAR(an->Weight("lean"), row.weight, 1e-6f);
    EXPECT_NEAR(an->Weight("base"), 1 - row.weight, 1e-6f);
    // A normalised blend of two turns about one axis is close to the weighted angle.
    EXPECT_NEAR(Angle(body->localRotation(), Euler(0, row.yaw, 0)), 0, 1.5f) << row.value;
    EXPECT_NEAR(body->localPosition().y, row.height, 1e-4f) << row.value;
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AnimTest, UnknownParameterIsOneErrorNamingTheObject) {
  AddLeanSet();
  auto* an = MakeFigure("Warmup")->AddComponent<Animator>();
  an->clips = {{"lean_test"}};
  an->baseClip = "base";
  an->blends = {{"lean", "warmup1"}};
  an->SetFloat("warmup9", 1);
  // The same wrong name a second time must not add a second error.
  an->SetFloat("warmup9", 1);
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("\"Warmup\""), std::string::npos);
  EXPECT_NE(errors[0].find("\"warmup9\""), std::string::npos);
  EXPECT_FLOAT_EQ(an->GetFloat("warmup9"), 0);
}

TEST_F(AnimTest, SceneFilesNameTheBlends) {
  AddLeanSet();
  // Splices the text of `blends` unquoted into a scene with one Animator, so a case can pass any
  // JSON value there.
  auto load = [](const std::string& blends) {
    return LoadSceneJson(nlohmann::json::parse(R"({"objects": [{"name": "Warmup", "components": [
      {"type": "Animator", "fields": {"clips": ["lean_test"], "baseClip": "base", "blends": )" + blends + "}}]}]}"),
                         "warmup.json", "");
  };
  LoadedScene ok = load(R"([{"clip": "lean", "parameter": "warmup1"}])");
  ASSERT_TRUE(ok.error.empty()) << ok.error;
  auto* an = ok.objects[0]->GetComponent<Animator>();
  ASSERT_EQ(an->blends.size(), 1u);
  EXPECT_EQ(an->blends[0], (AnimatorBlend{"lean", "warmup1"}));
  // In turn: no parameter, a misspelt key, and a plain string where an object belongs.
  for (const char* bad : {R"([{"clip": "lean"}])", R"([{"clip": "lean", "param": "x"}])", R"(["lean"])"}) {
    LoadedScene s = load(bad);
    EXPECT_NE(s.error.find("blends"), std::string::npos) << s.error;
  }
}

}  // namespace
}  // namespace animtest
