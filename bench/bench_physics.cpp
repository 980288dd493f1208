// Cost of one fixed physics step in a match-like world: one dynamic ball,
// about 40 static colliders (pitch, boards, goal frames), 8 triggers and 22
// kinematic player capsules that scripts move every step.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {
using namespace platform;

GameObject* Make(const std::string& name, Vector3 at) {
  GameObject* go = CreateObject(name);
  go->transform()->setPosition(at);
  return go;
}

void Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
  auto* box = Make(name, at)->AddComponent<BoxCollider>();
  box->size = size;
  box->isTrigger = trigger;
}

struct Match {
  std::unique_ptr<PhysicsWorld> world;
  Rigidbody* ball = nullptr;
  std::vector<Transform*> players;
  int step = 0;

  Match() {
    Debug::SetEcho(false);
    Runtime::Get().Reset();
    world = std::make_unique<PhysicsWorld>(Runtime::Get().scene());
    Box("Pitch", {0, -0.5f, 0}, {130, 1, 90});
    // Advertising boards around the pitch: 36 panels.
    for (int i = 0; i < 12; ++i) {
      Box("BoardN" + std::to_string(i), {-55 + 10 * i, 0.5f, 40}, {9.8f, 1, 0.2f});
      Box("BoardS" + std::to_string(i), {-55 + 10 * i, 0.5f, -40}, {9.8f, 1, 0.2f});
    }
    for (int i = 0; i < 6; ++i) {
      Box("BoardE" + std::to_string(i), {60, 0.5f, -37.5f + 15 * i}, {0.2f, 1, 14.8f});
      Box("BoardW" + std::to_string(i), {-60, 0.5f, -37.5f + 15 * i}, {0.2f, 1, 14.8f});
    }
    // Two goal frames: posts, bar and back frame as one collider each.
    for (float side : {-1.0f, 1.0f}) {
      auto* frame = Make(side < 0 ? "GoalHuman" : "GoalComputer", {55 * side, 0, 0})->AddComponent<CompoundCollider>();
      frame->boxes = {{{0, 1.22f, -3.66f}, {0.12f, 2.44f, 0.12f}, {0, 0, 0}},
                      {{0, 1.22f, 3.66f}, {0.12f, 2.44f, 0.12f}, {0, 0, 0}},
                      {{0, 2.44f, 0}, {0.12f, 0.12f, 7.44f}, {0, 0, 0}},
                      {{1.5f * side, 1.22f, -3.66f}, {0.1f, 2.44f, 0.1f}, {0, 0, 0}},
                      {{1.5f * side, 1.22f, 3.66f}, {0.1f, 2.44f, 0.1f}, {0, 0, 0}},
                      {{1.5f * side, 2.44f, 0}, {0.1f, 0.1f, 7.44f}, {0, 0, 0}}};
      // Goal, two goal-line and one touchline trigger per end.
      Box("GoalTrigger", {56 * side, 1.2f, 0}, {1.5f, 2.4f, 7.3f}, true);
      Box("GoalLineA", {56 * side, 1, -22}, {1, 2, 29}, true);
      Box("GoalLineB", {56 * side, 1, 22}, {1, 2, 29}, true);
      Box("Touchline", {27.5f * side, 1, 38.5f * side}, {55, 2, 1}, true);
    }
    for (int i = 0; i < 22; ++i) {
      GameObject* p = Make("Player" + std::to_string(i), {-45 + 4.3f * i, 0, (i % 5 - 2) * 8.0f});
      auto* capsule = p->AddComponent<CapsuleCollider>();
      capsule->radius = 0.3f;
      capsule->height = 1.8f;
      capsule->center = {0, 0.9f, 0};
      p->AddComponent<Rigidbody>()->isKinematic = true;
      players.push_back(p->transform());
    }
    GameObject* b = Make("Ball", {0, 0.11f, 0});
    b->AddComponent<SphereCollider>()->radius = 0.11f;
    ball = b->AddComponent<Rigidbody>();
    ball->mass = 0.45f;
    world->Step();
  }
  ~Match() {
    world.reset();
    Runtime::Get().Reset();
  }

  // What a match frame does before the step: players run, the ball is played now and then.
  void Play() {
    ++step;
    for (size_t i = 0; i < players.size(); ++i) {
      Vector3 p = players[i]->position();
      float a = 0.01f * step + static_cast<float>(i);
      players[i]->setPosition({p.x + 0.1f * std::cos(a), 0, p.z + 0.1f * std::sin(a)});
    }
    if (step % 100 == 0) {
      float a = 0.7f * static_cast<float>(step / 100);
      ball->setVelocity({18 * std::cos(a), 3, 18 * std::sin(a)});
    }
  }
};

void BM_FixedStep(benchmark::State& state) {
  Match m;
  for (auto _ : state) {
    m.Play();
    m.world->Step();
  }
  state.counters["colliders"] = m.world->colliderCount();
}
BENCHMARK(BM_FixedStep);

// The ball sitting in a goal trigger: a stay event every step.
void BM_FixedStepBallInTrigger(benchmark::State& state) {
  Match m;
  m.ball->transform()->setPosition({56, 0.11f, 0});
  for (auto _ : state) m.world->Step();
}
BENCHMARK(BM_FixedStepBallInTrigger);

// A touch hit test: one ray from above into the scene.
void BM_Raycast(benchmark::State& state) {
  Match m;
  RaycastHit hit;
  for (auto _ : state) benchmark::DoNotOptimize(Physics::Raycast({3, 30, 2}, {0, -1, 0.1f}, &hit));
}
BENCHMARK(BM_Raycast);

}  // namespace

