/*
 * Gives each physics test a freshly reset runtime and a PhysicsWorld built on its scene. The
 * builders put objects with colliders and bodies into that scene, and a test then advances the
 * world through Steps() or through Runtime frames, which reach it by the installed hook. Recorder
 * components append the callbacks they receive to the fixture's shared log, so a test can check
 * which events came and in what order. Errors() reads what was reported to Debug since SetUp().
 */
#pragma once
// A running scene with its own physics world, and small builders for the
// objects physics tests need.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform::testing {

// Writes every physics callback it gets as "<object> <event> <other object>".
class Recorder : public Component {
 public:
  // Not owned: Record() points it at the fixture's log. While it is null, events are dropped.
  std::vector<std::string>* log = nullptr;
  void OnTriggerEnter(Collider& c) override { add("enter", c); }
  void OnTriggerStay(Collider& c) override { add("stay", c); }
  void OnTriggerExit(Collider& c) override { add("exit", c); }
  void OnCollisionEnter(const Collision& c) override {
    add("hit", *c.collider);
    last = c;
  }
  // A copy of the latest collision entered; a later hit overwrites it.
  Collision last;

 private:
  void add(const char* what, Collider& other) {
    if (log) log->push_back(gameObject()->name + " " + what + " " + other.gameObject()->name);
  }
};

inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Debug::SetEcho(false);
    Runtime::Get().Reset();
    // Cleared after the reset, so nothing logged during it shows up in Errors().
    Debug::Clear();
    log.clear();
    // Built after the reset, because the world is tied to the scene it is given.
    world = std::make_unique<PhysicsWorld>(Runtime::Get().scene());
    Runtime::Get().hooks.physicsStep = [this] { world->Step(); };
  }
  void TearDown() override {
    // The hook captures the fixture and uses `world`, so it goes first. The world goes next,
    // before the scene it was built on is reset.
    Runtime::Get().hooks.physicsStep = nullptr;
    world.reset();
    Runtime::Get().Reset();
  }

  GameObject* Object(const std::string& name, Vector3 at) {
    GameObject* go = CreateObject(name);
    go->transform()->setPosition(at);
    return go;
  }
  // A static box; its top face at `at.y + size.y / 2`.
  BoxCollider* Box(const std::string& name, Vector3 at, Vector3 size, bool trigger = false) {
    auto* box = Object(name, at)->AddComponent<BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }
  // The ground: a thick box whose top is y = 0.
  BoxCollider* Ground(float bounciness = 0) {
    BoxCollider* g = Box("Ground", {0, -1, 0}, {100, 2, 100});
    g->material.bounciness = bounciness;
    return g;
  }
  Rigidbody* Ball(const std::string& name, Vector3 at, float radius = 0.11f, float mass = 0.45f) {
    GameObject* go = Object(name, at);
    go->AddComponent<SphereCollider>()->radius = radius;
    auto* rb = go->AddComponent<Rigidbody>();
    rb->mass = mass;
    return rb;
  }
  // Recorders on several objects share one log, which keeps their events in a single sequence.
  Recorder* Record(GameObject* go) {
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    return r;
  }
  // Steps the world directly, so no component's Update() runs in between. Tests that need scripts
  // call Runtime's Frame() instead.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world->Step();
  }
  // Returns copies of the error texts in log order and leaves out entries that are not errors.
  static std::vector<std::string> Errors() {
    std::vector<std::string> out;
    for (auto& e : Debug::Entries())
      if (e.error) out.push_back(e.text);
    return out;
  }

  std::unique_ptr<PhysicsWorld> world;
  std::vector<std::string> log;
};

}  // namespace platform::testing
