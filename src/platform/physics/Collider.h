#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

class Rigidbody;

struct PhysicMaterial {
  float bounciness = 0;
  float friction = 0.6f;
};

// Base of every collider; a trigger reports overlaps instead of pushing back.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center{0};
  PhysicMaterial material;
  Rigidbody* attachedRigidbody() const;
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
  float height = 2;  // end to end, along y
};

struct ContactPoint {
  Vector3 point{0};
  Vector3 normal{0};
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What OnCollisionEnter receives.
struct Collision {
  Collider* collider = nullptr;  // the other one
  GameObject* gameObject = nullptr;
  Rigidbody* rigidbody = nullptr;
  Vector3 relativeVelocity{0};
  std::vector<ContactPoint> contacts;
};

}  // namespace platform
