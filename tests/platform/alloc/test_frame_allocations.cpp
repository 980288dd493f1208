// The engine's frame allocates nothing once a scene is running: its passes,
// tag look-ups into a kept list, delayed calls and transform chains reuse
// what they have. This program counts every operator new of the process, so
// it is a program of its own.
#include <gtest/gtest.h>

#include <vector>

#include "CountedAllocations.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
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

}  // namespace
