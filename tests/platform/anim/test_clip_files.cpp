// Clip sets on disk: the repo's test set loads and poses a figure; malformed
// files are refused with the file and the field; scenes naming sets are checked.
#include <filesystem>
#include <fstream>

#include "AnimFixture.h"
#include "platform/anim/AnimationClips.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Pose.h"
#include "platform/core/SceneLoader.h"

using namespace platform;
namespace fs = std::filesystem;

namespace animtest {
namespace {

float AngleBetween(Quaternion a, Quaternion b) { return Angle(a, b); }

TEST_F(AnimTest, TheTestSetLoadsWithItsClips) {
  auto set = AnimationClips::Get("figure_test");
  ASSERT_NE(set, nullptr);
  auto wave = set->Find("wave"), bow = set->Find("bow");
  ASSERT_TRUE(wave && bow);
  EXPECT_EQ(wave->wrap, WrapMode::Loop);
  EXPECT_FLOAT_EQ(wave->length, 1);
  EXPECT_EQ(bow->wrap, WrapMode::Once);
  EXPECT_FLOAT_EQ(bow->length, 0.5f);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(AnimTest, SamplerInterpolatesBetweenKeysAndHoldsOutside) {
  BoneTrack t;
  t.rotation = {{0, Euler(0, 0, 0)}, {1, Euler(0, 90, 0)}};
  t.position = {{0.5f, {0, 1, 0}}, {1, {0, 3, 0}}};
  Quaternion q;
  Vector3 p;
  ASSERT_TRUE(SampleRotation(t, 0.5f, &q));
  EXPECT_NEAR(AngleBetween(q, Euler(0, 45, 0)), 0, 0.05f);
  ASSERT_TRUE(SamplePosition(t, 0.75f, &p));
  EXPECT_NEAR(p.y, 2, 1e-5f);
  ASSERT_TRUE(SamplePosition(t, 0.1f, &p));  // before the first key
  EXPECT_NEAR(p.y, 1, 1e-5f);
  ASSERT_TRUE(SampleRotation(t, 5, &q));  // after the last
  EXPECT_NEAR(AngleBetween(q, Euler(0, 90, 0)), 0, 0.05f);
  BoneTrack empty;
  EXPECT_FALSE(SampleRotation(empty, 0, &q));
}

// A sample that starts from what the last one found gives bit for bit what a
// fresh search and slerp give, whichever way time went: forward, back, a wrap
// to the start, before the first key, past the last, onto keys that share a
// time, onto a key exactly and on between the same two keys again; between
// keys on opposite sides of the sphere and keys too close to turn between.
TEST_F(AnimTest, SamplingFromTheLastKeyGivesWhatAFreshSearchGives) {
  BoneTrack t;
  t.rotation = {{0, Euler(0, 0, 0)},       {0.25f, Euler(0, 30, 0)},  {0.5f, Euler(0, 90, 0)},
                {0.5f, Euler(0, 10, 0)},   {0.7f, -Euler(0, 170, 0)}, {0.8f, Euler(45, 0, 0)},
                {1, Euler(45.0001f, 0, 0)}};
  t.position = {{0.2f, {0, 1, 0}}, {0.6f, {0, 3, 0}}, {0.9f, {1, 3, 0}}};
  const float times[] = {0,     0.1f, 0.3f,  0.3f, 0.5f,  0.7f, 1,    2,     0.05f, 0.6f, 0.55f, 0.2f,  0.1f,
                         -1,    0.9f, 0.5f,  0.25f, 0.3f, 0.25f, 0.3f, 0.65f, 0.75f, 0.85f, 0.95f, 0.99f, 0.6f};
  RotationCursor rotationKey;
  uint32_t positionKey = 0;
  for (float time : times) {
    SCOPED_TRACE(time);
    Quaternion hinted, fresh;
    Vector3 hintedP, freshP;
    ASSERT_TRUE(SampleRotation(t, time, &hinted, &rotationKey));
    ASSERT_TRUE(SampleRotation(t, time, &fresh));
    EXPECT_EQ(hinted, fresh);
    ASSERT_TRUE(SamplePosition(t, time, &hintedP, &positionKey));
    ASSERT_TRUE(SamplePosition(t, time, &freshP));
    EXPECT_EQ(hintedP, freshP);
  }
  RotationCursor wild;  // a key the track does not have
  wild.key = wild.aimedFrom = 99;
  Quaternion q, want;
  ASSERT_TRUE(SampleRotation(t, 0.3f, &q, &wild));
  ASSERT_TRUE(SampleRotation(t, 0.3f, &want));
  EXPECT_EQ(q, want);
}

TEST_F(AnimTest, PlayingClipPosesTheBonesWhilePosingIsOn) {
  AnimationSystem::SetPosing(true);
  GameObject* fig = MakeFigure();
  auto* anim = fig->AddComponent<Animation>();
  anim->clips = {{"figure_test"}};
  Transform* arm = FindBone(fig->transform(), "Body/ArmR");
  Transform* body = FindBone(fig->transform(), "Body");
  ASSERT_TRUE(arm && body);

  anim->Play("wave");
  Run(0.25f);  // a quarter: half way to the 120 degree key
  EXPECT_NEAR(Angle(arm->localRotation(), Euler(0, 0, 60)), 0, 0.1f);
  Run(1.0f);   // a loop later: the same pose
  EXPECT_NEAR(Angle(arm->localRotation(), Euler(0, 0, 60)), 0, 0.1f);

  anim->Play("bow");
  Run(0.125f);  // half way to the deepest bow, with the root offset
  EXPECT_NEAR(Angle(body->localRotation(), Euler(20, 0, 0)), 0, 0.1f);
  EXPECT_NEAR(body->localPosition().y, 0.85f, 1e-4f);
  EXPECT_NEAR(body->localPosition().z, 0.05f, 1e-4f);
  // The arm is not in "bow": it keeps the pose "wave" left.
  EXPECT_NEAR(Angle(arm->localRotation(), Euler(0, 0, 60)), 0, 0.1f);
  Run(0.5f);  // the once clip ended: its last pose stays
  EXPECT_FALSE(anim->IsPlaying("bow"));
  EXPECT_NEAR(Angle(body->localRotation(), Identity()), 0, 0.1f);
  EXPECT_NEAR(body->localPosition().y, 0.9f, 1e-4f);
}

TEST_F(AnimTest, HeadlessClipsKeepTimeWithoutPosingUnlessAlwaysAnimated) {
  GameObject* fig = MakeFigure();
  auto* anim = fig->AddComponent<Animation>();
  anim->clips = {{"figure_test"}};
  anim->Play("wave");
  Run(0.25f);
  EXPECT_FLOAT_EQ(anim->state("wave")->normalizedTime(), 0.25f);
  EXPECT_NEAR(Angle(FindBone(fig->transform(), "Body/ArmR")->localRotation(), Identity()), 0, 1e-3f);

  // Something reads these bones (a collider, a hand holding the ball): posed with nothing drawn.
  GameObject* read = MakeFigure("Read");
  auto* posed = read->AddComponent<Animation>();
  posed->clips = {{"figure_test"}};
  posed->alwaysAnimate = true;
  posed->Play("wave");
  Run(0.25f);
  EXPECT_NEAR(Angle(FindBone(read->transform(), "Body/ArmR")->localRotation(), Euler(0, 0, 60)), 0, 0.1f);
}

TEST_F(AnimTest, HoldingNormalizedTimeZeroFreezesTheStartPose) {
  AnimationSystem::SetPosing(true);
  GameObject* fig = MakeFigure();
  auto* anim = fig->AddComponent<Animation>();
  anim->clips = {{"figure_test"}};
  Transform* arm = FindBone(fig->transform(), "Body/ArmR");
  anim->Play("wave");
  Run(0.25f);
  for (int i = 0; i < 6; ++i) {
    anim->state("wave")->setNormalizedTime(0);
    rt().Frame(0.125f);
    EXPECT_NEAR(Angle(arm->localRotation(), Identity()), 0, 1e-3f);
  }
}

struct BadFile {
  const char* name;
  const char* json;
  const char* field;  // the part the error must name
};
const BadFile kBadFiles[] = {
    {"NotJson", "{\"clips\": [", "not valid JSON"},
    {"NoClips", "{}", "clips"},
    {"UnknownTopKey", "{\"clips\": [], \"clip\": 1}", "clip: unknown key"},
    {"NoName", "{\"clips\": [{\"length\": 1}]}", "clips[0].name"},
    {"ZeroLength", "{\"clips\": [{\"name\": \"a\", \"length\": 0}]}", "clips[0].length"},
    {"BadWrap", "{\"clips\": [{\"name\": \"a\", \"length\": 1, \"wrap\": \"bounce\"}]}", "clips[0].wrap"},
    {"DuplicateName", "{\"clips\": [{\"name\": \"a\", \"length\": 1}, {\"name\": \"a\", \"length\": 2}]}",
     "clips[1].name"},
    {"MisspeltTrackKey",
     "{\"clips\": [{\"name\": \"a\", \"length\": 1, \"tracks\": [{\"bone\": \"B\", \"rotaton\": []}]}]}",
     "clips[0].tracks[0].rotaton"},
    {"ShortKey",
     "{\"clips\": [{\"name\": \"a\", \"length\": 1, \"tracks\": [{\"bone\": \"B\", \"rotation\": [[0, 1, 2]]}]}]}",
     "clips[0].tracks[0].rotation[0]"},
    {"KeyPastTheEnd",
     "{\"clips\": [{\"name\": \"a\", \"length\": 1, \"tracks\": [{\"bone\": \"B\", \"position\": [[0, 0, 0, 0], [2, 0, "
     "0, 0]]}]}]}",
     "clips[0].tracks[0].position[1]"},
    {"KeysGoingBack",
     "{\"clips\": [{\"name\": \"a\", \"length\": 1, \"tracks\": [{\"bone\": \"B\", \"rotation\": [[0.5, 0, 0, 0], [0.2, "
     "0, 0, 0]]}]}]}",
     "clips[0].tracks[0].rotation[1]"},
    {"TrackWithoutKeys", "{\"clips\": [{\"name\": \"a\", \"length\": 1, \"tracks\": [{\"bone\": \"B\"}]}]}",
     "clips[0].tracks[0]"},
    {"NumberAsText",
     "{\"clips\": [{\"name\": \"a\", \"length\": 1, \"tracks\": [{\"bone\": \"B\", \"rotation\": [[0, \"9\", 0, 0]]}]}]}",
     "clips[0].tracks[0].rotation[0]"},
};

class MalformedClipFile : public AnimTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MalformedClipFile, IsRefusedNamingFileAndField) {
  fs::path root = fs::path(PITCHSIDE_BINARY_DIR) / "test-output" / "anim-assets";
  fs::create_directories(root / "anim");
  rt().assetRoot = root.string();
  std::string id = std::string("bad_") + GetParam().name;
  std::ofstream(root / "anim" / (id + ".json")) << GetParam().json;

  EXPECT_EQ(AnimationClips::Get(id), nullptr);
  EXPECT_EQ(AnimationClips::Get(id), nullptr);  // reported once
  auto errors = Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find(id + ".json"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().field), std::string::npos) << errors[0];
}

INSTANTIATE_TEST_SUITE_P(Files, MalformedClipFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimTest, SceneNamingAMissingClipSetIsRefused) {
  auto scene = [](const char* set) {
    return nlohmann::json::parse(std::string(R"({"objects": [{"name": "Fan", "components": [
      {"type": "Animation", "fields": {"clips": [")") + set + R"("], "clip": "wave"}}]}]})");
  };
  LoadedScene ok = LoadSceneJson(scene("figure_test"), "good.json", "");
  EXPECT_TRUE(ok.error.empty()) << ok.error;
  LoadedScene bad = LoadSceneJson(scene("no_such_set"), "bad.json", "");
  EXPECT_NE(bad.error.find("no_such_set"), std::string::npos) << bad.error;
  EXPECT_NE(bad.error.find("clips"), std::string::npos) << bad.error;
}

TEST_F(AnimTest, SetsMadeInCodeAreFoundById) {
  auto set = std::make_shared<AnimationClipSet>();
  set->id = "crowd";
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "applause";
  clip->length = 0.75f;
  clip->wrap = WrapMode::Once;
  set->clips.push_back(clip);
  AnimationClips::Add(set);
  auto* anim = CreateObject("Fan")->AddComponent<Animation>();
  anim->clips = {{"crowd"}};
  EXPECT_TRUE(anim->Play("applause"));
  Run(1);
  EXPECT_FALSE(anim->IsPlaying("applause"));
}

}  // namespace
}  // namespace animtest
