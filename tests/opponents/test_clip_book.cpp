// The clip states a player keeps by name stay the object's own clips: a clip
// replaced, added late or on a new animation component is found afresh; and
// with more names than the book has quick slots, every name still finds its own.
// A clip played through the book plays as one played by name.
#include <functional>
#include <string>
#include <vector>

#include "GameRuntime.h"
#include "opponents/Clips.h"
#include "platform/anim/Animation.h"
#include "platform/core/Debug.h"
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

// The book keeps the object's animation component between asks; whatever
// happens to the object, it answers as a fresh look-up does.
TEST_F(ClipBookTest, AnswersAsAFreshLookUpThroughTheObjectsChanges) {
  GameObject* go = CreateObject("Runner");
  Animation* first = go->AddComponent<Animation>();
  first->AddClip(kRun, 1, WrapMode::Loop);
  first->AddClip(kShot, 1, WrapMode::Once);
  Animation* second = nullptr;
  GameObject* other = nullptr;
  clips::Book book;
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  const std::vector<Step> steps = {
      {"run plays", [&] { first->Play(kRun); }},
      {"the object goes inactive", [&] { go->SetActive(false); }},
      {"shot plays while inactive", [&] { first->Play(kShot); }},
      {"active again", [&] { go->SetActive(true); }},
      {"a second component comes after the first", [&] {
         second = go->AddComponent<Animation>();
         second->AddClip(kRun, 1, WrapMode::Loop);
         second->Play(kRun);
       }},
      {"the first is asked to go", [&] { Destroy(first); }},
      {"and is gone after the frame", [&] { Frames(); }},
      {"the second plays shot, which it lacks", [&] { second->Play(kShot); }},
      {"the second is gone too", [&] {
         Destroy(second);
         Frames();
       }},
      {"a third comes to the object that has none", [&] {
         Animation* third = go->AddComponent<Animation>();
         third->AddClip(kShot, 1, WrapMode::Once);
         third->Play(kShot);
       }},
      {"the same book asked about another object between", [&] {
         other = CreateObject("Other");
         Animation* a = other->AddComponent<Animation>();
         a->AddClip(kRun, 1, WrapMode::Loop);
         a->Play(kRun);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.run();
    for (GameObject* asked : {go, other, go})
      for (const char* clip : {kRun, kShot}) {
        if (!asked) continue;
        SCOPED_TRACE(testing::Message() << asked->name << " " << clip);
        EXPECT_EQ(clips::IsPlaying(asked, clip, book), clips::IsPlaying(asked, clip));
      }
  }
}

// Playing through the book does what playing by name does, on a twin
// object played by name step for step: the clip replaced under the book,
// one added late, and one the object lacks, which is logged all the same.
TEST_F(ClipBookTest, PlayingThroughTheBookIsPlayingByName) {
  constexpr const char* kDive = "dive";
  GameObject* booked = CreateObject("Booked");
  GameObject* named = CreateObject("Named");
  std::vector<Animation*> anims = {booked->AddComponent<Animation>(), named->AddComponent<Animation>()};
  for (Animation* a : anims) {
    a->AddClip(kRun, 1, WrapMode::Loop);
    a->AddClip(kShot, 1, WrapMode::Once);
  }
  clips::Book book;
  auto play = [&](const char* clip) {
    clips::Play(booked, clip, book);
    clips::Play(named, clip);
  };
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  const std::vector<Step> steps = {
      {"run", [&] { play(kRun); }},
      {"run again", [&] { play(kRun); }},
      {"shot", [&] { play(kShot); }},
      {"run replaced, then played", [&] {
         for (Animation* a : anims) a->AddClip(kRun, 2, WrapMode::Loop);
         play(kRun);
       }},
      {"a clip neither has", [&] { play(kDive); }},
      {"the clip added late", [&] {
         for (Animation* a : anims) a->AddClip(kDive, 1, WrapMode::Once);
         play(kDive);
       }},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.run();
    for (const char* clip : {kRun, kShot, kDive}) {
      SCOPED_TRACE(clip);
      EXPECT_EQ(anims[0]->IsPlaying(clip), anims[1]->IsPlaying(clip));
    }
  }
  EXPECT_TRUE(anims[0]->IsPlaying(kDive));
  size_t bookedErrors = 0, namedErrors = 0;
  for (const LogEntry& e : Debug::Entries()) {
    bookedErrors += e.error && e.text.find("\"Booked\": no clip \"dive\"") != std::string::npos;
    namedErrors += e.error && e.text.find("\"Named\": no clip \"dive\"") != std::string::npos;
  }
  EXPECT_EQ(bookedErrors, 1u);
  EXPECT_EQ(namedErrors, 1u);
}

TEST_F(ClipBookTest, ManyNamesEachFindTheirOwnClip) {
  GameObject* go = CreateObject("Runner");
  auto* anim = go->AddComponent<Animation>();
  // Names kept side by side, as literals are: neighbours share slots.
  std::vector<std::string> names;
  for (int i = 0; i < 80; ++i) names.push_back("clip" + std::to_string(i));
  for (const std::string& n : names) anim->AddClip(n, 1, WrapMode::Loop);
  // The same text under another pointer is the same clip.
  const std::string again = names[7];
  clips::Book book;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    const std::string& playing = names[(round * 31) % names.size()];
    anim->Play(playing);
    for (size_t i = 0; i < names.size(); ++i) {
      // Forward, then backward, then by a stride: slots are taken over in each order.
      const size_t k = round == 0 ? i : round == 1 ? names.size() - 1 - i : (i * 17) % names.size();
      const std::string& n = names[k];
      SCOPED_TRACE(n);
      EXPECT_EQ(book.Find(anim, n.c_str()), anim->state(n));
      EXPECT_EQ(clips::IsPlaying(go, n.c_str(), book), n == playing);
    }
    EXPECT_EQ(book.Find(anim, again.c_str()), anim->state(names[7]));
  }
}

}  // namespace
