// The clip states a player keeps by name stay the object's own clips: a clip
// replaced, added late or on a new animation component is found afresh.
#include "GameRuntime.h"
#include "opponents/Clips.h"
#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {
using namespace platform;

class ClipBookTest : public gametest::GameFixture {};

constexpr const char* kRun = "run";
constexpr const char* kShot = "shot";

TEST_F(ClipBookTest, AReplacedClipIsTheNewOne) {
  GameObject* go = CreateObject("Runner");
  auto* anim = go->AddComponent<Animation>();
  anim->AddClip(kRun, 1, WrapMode::Loop);
  clips::Book book;
  anim->Play(kRun);
  EXPECT_TRUE(clips::IsPlaying(go, kRun, book));
  // The old state is dropped with its clip; a kept pointer would dangle.
  anim->AddClip(kRun, 2, WrapMode::Once);
  AnimationState* now = book.Find(anim, kRun);
  EXPECT_EQ(now, anim->state(kRun));
  EXPECT_FLOAT_EQ(now->length(), 2);
  EXPECT_FALSE(clips::IsPlaying(go, kRun, book));
  anim->Play(kRun);
  EXPECT_TRUE(clips::IsPlaying(go, kRun, book));
}

TEST_F(ClipBookTest, AClipAddedAfterAMissedAskIsFound) {
  GameObject* go = CreateObject("Runner");
  auto* anim = go->AddComponent<Animation>();
  anim->AddClip(kRun, 1, WrapMode::Loop);
  clips::Book book;
  EXPECT_EQ(book.Find(anim, kShot), nullptr);
  anim->AddClip(kShot, 1, WrapMode::Once);
  anim->Play(kShot);
  EXPECT_TRUE(clips::IsPlaying(go, kShot, book));
  EXPECT_FALSE(clips::IsPlaying(go, kRun, book));
}

TEST_F(ClipBookTest, ANewAnimationComponentIsAskedItself) {
  GameObject* go = CreateObject("Runner");
  auto* first = go->AddComponent<Animation>();
  first->AddClip(kRun, 1, WrapMode::Loop);
  first->Play(kRun);
  clips::Book book;
  EXPECT_TRUE(clips::IsPlaying(go, kRun, book));
  Destroy(first);
  Frames();
  EXPECT_FALSE(clips::IsPlaying(go, kRun, book));  // no animation: nothing plays
  auto* second = go->AddComponent<Animation>();
  second->AddClip(kRun, 1, WrapMode::Loop);
  EXPECT_FALSE(clips::IsPlaying(go, kRun, book));
  second->Play(kRun);
  EXPECT_TRUE(clips::IsPlaying(go, kRun, book));
}

}  // namespace
