// The engine's frame allocates nothing once a scene is running: its passes,
// tag look-ups into a kept list, delayed calls, transform chains, timed
// sequences starting and ending, and objects switched off and on reuse what
// they have. This program counts every operator new of the process, so
// it is a program of its own.
#include <gtest/gtest.h>

#include <vector>

#include "CountedAllocations.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Sequence.h"
#include "platform/core/Transform.h"

namespace {
using namespace platform;

// Does in each pass what the match's scripts do every frame.
class Busy : public Component {
 public:
  std::vector<GameObject*> found;
  int ticks = 0;
  void Start() override { InvokeRepeating("Tick", 0.1f, 0.1f); }
  void Update() override {
    transform()->Translate({0, 0, 0.01f});
    FindAllWithTag("Runner", found);
  }
  void FixedUpdate() override { transform()->Rotate({0, 1, 0}); }
  void LateUpdate() override {
    for (Transform* c : transform()->children()) (void)c->position();
  }
  void OnGUI() override { (void)transform()->rotation(); }
  void Tick() { ++ticks; }
};

REGISTER_COMPONENT(Busy) { r.method("Tick", &Busy::Tick); }

TEST(FrameAllocations, ARunningSceneAllocatesNothingAFrame) {
  Runtime& rt = Runtime::Get();
  rt.Reset();
  Busy* first = nullptr;
  for (int i = 0; i < 20; ++i) {
    GameObject* go = rt.scene().CreateObject("Runner");
    go->tag = "Runner";
    Busy* b = go->AddComponent<Busy>();
    if (!first) first = b;
    for (int bone = 0; bone < 3; ++bone) rt.scene().CreateObject("Bone", go->transform());
  }
  for (int i = 0; i < 30; ++i) rt.Frame(1.0f / 60);  // starts, first look-ups, lists grown

  const long before = counted_allocations::count;
  for (int i = 0; i < 600; ++i) rt.Frame(1.0f / 60);
  EXPECT_EQ(counted_allocations::count - before, 0) << "allocations in 600 frames";
  EXPECT_GT(first->ticks, 50);  // the delayed calls did run
  EXPECT_EQ(first->found.size(), 20u);
  rt.Reset();
}

// Starts a short sequence most frames (one that nests another, one that
// ends at once) and switches a small tree off and on, as players do in play.
class Switcher : public Component {
 public:
  GameObject* tree = nullptr;
  int ends = 0, frames = 0;
  Sequence Outer() {
    co_await Wait(0.05f);
    StartSequence(Inner());
    co_await NextFrame();
    ++ends;
  }
  Sequence Inner() {
    co_await EndOfFrame();
    ++ends;
  }
  Sequence Instant() {
    ++ends;
    co_return;
  }
  void Update() override {
    ++frames;
    if (frames % 3 == 0) StartSequence(Outer());
    if (frames % 5 == 0) StartSequence(Instant());
    tree->SetActive(!tree->activeSelf());
  }
};

// Switched off, it switches its neighbour too: a switch inside a switch.
class Chained : public Component {
 public:
  GameObject* neighbour = nullptr;
  void OnDisable() override {
    if (neighbour) neighbour->SetActive(!neighbour->activeSelf());
  }
};

TEST(FrameAllocations, SequencesAndSwitchingAllocateNothingOnceWarm) {
  Runtime& rt = Runtime::Get();
  rt.Reset();
  GameObject* neighbour = rt.scene().CreateObject("Neighbour");
  for (int i = 0; i < 4; ++i) rt.scene().CreateObject("Limb", neighbour->transform());
  GameObject* tree = rt.scene().CreateObject("Tree");
  for (int i = 0; i < 6; ++i) rt.scene().CreateObject("Branch", tree->transform());
  tree->AddComponent<Chained>()->neighbour = neighbour;
  Switcher* s = rt.scene().CreateObject("Switcher")->AddComponent<Switcher>();
  s->tree = tree;
  for (int i = 0; i < 60; ++i) rt.Frame(1.0f / 60);  // every kind of sequence has run once

  const long before = counted_allocations::count;
  const int endsBefore = s->ends;
  for (int i = 0; i < 600; ++i) rt.Frame(1.0f / 60);
  EXPECT_EQ(counted_allocations::count - before, 0) << "allocations in 600 frames";
  EXPECT_GT(s->ends - endsBefore, 400);  // the sequences did run to their ends
  EXPECT_LT(rt.scheduler().sequenceCount(), 20u);  // and finished ones went
  rt.Reset();
}

}  // namespace
