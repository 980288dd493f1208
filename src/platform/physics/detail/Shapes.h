#pragma once
// Bullet shapes built from collider components.
#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include <memory>
#include <vector>

#include "platform/physics/Collider.h"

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
Vector3 ShapeScale(const Collider& c);

// Whether the collider's own fields still are those `key` was made from
// (no copies, no logging). The scale is the caller's: it changes only with a move.
bool SameFields(const Collider& c, const ShapeKey& key);

struct BuiltShape {
  std::unique_ptr<btCollisionShape> shape;               // centred on the collider's centre
  std::vector<std::unique_ptr<btCollisionShape>> parts;  // a compound's boxes
};
BuiltShape BuildShape(const ShapeKey& key);

}  // namespace platform::physics
