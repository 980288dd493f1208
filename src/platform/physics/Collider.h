#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class Rigidbody;

// Surface response of one collider. Two touching colliders use the average
// of their values.
struct PhysicMaterial {
  float bounciness = 0;   // 0 (no bounce) .. 1
  float friction = 0.6f;  // >= 0
  bool operator==(const PhysicMaterial&) const = default;
};

// Base of every collider; a trigger reports overlaps instead of pushing back.
// A collider belongs to the nearest Rigidbody on its object or above it; without
// one it is static. Disabling it (or deactivating its object) takes it out of
// the physics world.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool isTrigger = false;
  Vector3 center{0};  // in the object's own space
  PhysicMaterial material;
  Rigidbody* attachedRigidbody() const;

  // Every collider alive, in creation order; the physics world finds its own here.
  static const std::vector<Collider*>& All();

 private:
  friend struct PhysicsAccess;
  // The world holding this collider, and its entry there.
  const void* physicsWorld_ = nullptr;
  void* physicsEntry_ = nullptr;
};

class BoxCollider : public Collider {
 public:
  Vector3 size{1, 1, 1};
};
class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
};
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;   // end to end, along `direction`
  int direction = 1;  // axis: 0 x, 1 y, 2 z
};

// One box of a CompoundCollider, in the collider's own space.
struct BoxShape {
  Vector3 center{0};
  Vector3 size{1, 1, 1};
  Vector3 rotation{0};  // Euler degrees
  bool operator==(const BoxShape&) const = default;
};
// Several boxes as one collider: goal frames (posts, bar, back frame) and
// other shapes made of bars.
class CompoundCollider : public Collider {
 public:
  std::vector<BoxShape> boxes;
};

struct ContactPoint {
  Vector3 point{0};
  Vector3 normal{0};  // from the other collider towards this one
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What OnCollisionEnter receives.
struct Collision {
  Collider* collider = nullptr;  // the other one
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vector3 relativeVelocity{0};  // the other's velocity minus ours, before the step
  std::vector<ContactPoint> contacts;
};

}  // namespace platform
