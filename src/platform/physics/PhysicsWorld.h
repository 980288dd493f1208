#pragma once
#include <memory>

#include "platform/math/Math.h"

namespace platform {

class Scene;

// The Bullet world behind one scene. It follows the scene's objects: colliders
// and rigid bodies join when their object is active (and the collider enabled)
// and leave when it is not, or is destroyed. Step() runs one fixed step:
// script moves into bodies, one Bullet step of the fixed time, bodies back
// into transforms, then trigger and collision events in scene order.
// One world per scene: the app runs one for the running scene; tests make
// their own.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void Step();
  // Brings Bullet up to date with the scene without stepping (queries do it first).
  void Sync();

  // The world that queries and the push hook use: the latest one made.
  static PhysicsWorld* Current();

  int bodyCount() const;
  int colliderCount() const;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
