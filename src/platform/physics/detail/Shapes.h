#pragma once
// Bullet shapes built from collider components.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <memory>
#include <vector>

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/detail/BulletMath.h"

namespace platform::physics {

enum class ShapeKind { None, Box, Sphere, Capsule, Compound };  // None: a collider class physics does not know

// What a shape was built from; a change means a rebuild.
struct ShapeKey {
  ShapeKind kind = ShapeKind::None;
  Vector3 dims{0};  // box size / sphere radius in x / capsule radius, height
  int direction = 1;
  Vector3 scale{1};  // |lossy scale| of the collider's object
  Vector3 center{0};
  std::vector<BoxShape> boxes;
  bool operator==(const ShapeKey&) const = default;
};

// Reads the collider's shape fields and its object's scale. Bad values (zero,
// negative or not a number) are clamped in the component with one logged error.
ShapeKey KeyOf(Collider& c);

// The |lossy scale| of the collider's object a shape is built for.
inline Vector3 ShapeScale(const Collider& c) {
  Vector3 s = glm::abs(c.transform()->lossyScale());
  return Finite(s) ? s : Vector3(1);
}

// Whether the collider's own fields still are those `key` was made from
// (no copies, no logging). The scale is the caller's: it changes only with a
// move. Asked of every collider every step, so kept inline.
inline bool SameFields(const Collider& c, const ShapeKey& k) {
  if (!(c.center == k.center)) return false;
  // A collider's class never changes, so the key's kind tells it.
  switch (k.kind) {
    case ShapeKind::Box:
      return static_cast<const BoxCollider&>(c).size == k.dims;
    case ShapeKind::Sphere:
      return static_cast<const SphereCollider&>(c).radius == k.dims.x;
    case ShapeKind::Capsule: {
      auto& capsule = static_cast<const CapsuleCollider&>(c);
      return capsule.radius == k.dims.x && capsule.height == k.dims.y && capsule.direction == k.direction;
    }
    case ShapeKind::Compound:
      return static_cast<const CompoundCollider&>(c).boxes == k.boxes;
    case ShapeKind::None:
      return true;
  }
  return false;
}

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;               // centred on the collider's centre
  std::vector<std::unique_ptr<btCollisionShape>> parts;  // a compound's boxes
};
BuiltShape BuildShape(const ShapeKey& key);

}  // namespace platform::physics
