/*
 * Turns a collider component into a Bullet shape in two stages. KeyOf repairs bad fields in the
 * component itself, then copies them and the object's scale into a key. BuildShape works from that
 * key alone, so equal keys give equal shapes.
 */
#include "platform/physics/detail/Shapes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/Text.h"

namespace platform::physics {
namespace {
constexpr float kMinSize = 0.01f;    // what a bad size is clamped to
constexpr float kMinScaled = 1e-3f;  // an object scaled to nothing still has a shape

bool Valid(float v) { return std::isfinite(v) && v > 0; }

void Report(Collider& c, const std::string& what) {
  Debug::LogError(c.typeName() + " on \"" + c.gameObject()->name + "\": " + what);
}

// The reference is to the component's own field, so the repair stays and the next call passes
// without logging.
void ClampPositive(Collider& c, const char* field, float& v) {
  if (Valid(v)) return;
  Report(c, std::string(field) + " " + Number(v) + " must be positive; using " + Number(kMinSize));
  v = kMinSize;
}

void ClampPositive(Collider& c, const char* field, Vector3& v) {
  if (Valid(v.x) && Valid(v.y) && Valid(v.z)) return;
  // Only the bad axes are replaced: (2, 0, 1) becomes (2, 0.01, 1).
  Vector3 fixed(Valid(v.x) ? v.x : kMinSize, Valid(v.y) ? v.y : kMinSize, Valid(v.z) ? v.z : kMinSize);
  Report(c, std::string(field) + " " + Numbers(v) + " must be positive; using " + Numbers(fixed));
  v = fixed;
}

// One bad axis resets the whole vector; zero and negative values pass.
void ClampFinite(Collider& c, const char* field, Vector3& v) {
  if (Finite(v)) return;
  Report(c, std::string(field) + " is not a number; using [0, 0, 0]");
  v = Vector3(0);
}

std::unique_ptr<btBoxShape> Box(Vector3 size) {
  // The floor applies to the scaled size: a 0.01 side at scale 0.001 would be 0.00001 and is
  // raised to 0.001.
  btVector3 half = ToBt(glm::max(size, Vector3(kMinScaled)) * 0.5f);
  auto box = std::make_unique<btBoxShape>(half);
  // Bullet's margin sits inside the box; thin boards need a thinner one.
  btScalar thinnest = std::min({half.x(), half.y(), half.z()});
  // A board 0.02 thick has a half extent of 0.01 and gets a margin of 0.005.
  box->setMargin(std::min(btScalar(0.04), thinnest * btScalar(0.5)));
  return box;
}
}  // namespace

ShapeKey KeyOf(Collider& c) {
  ShapeKey k;
  // Repair comes before the copy: a NaN in the key would compare unequal even to itself, so
  // SameFields would report a change every time.
  ClampFinite(c, "center", c.center);
  k.center = c.center;
  k.scale = ShapeScale(c);
  if (auto* box = dynamic_cast<BoxCollider*>(&c)) {
    ClampPositive(c, "size", box->size);
    k.kind = ShapeKind::Box;
    k.dims = box->size;
  } else if (auto* sphere = dynamic_cast<SphereCollider*>(&c)) {
    ClampPositive(c, "radius", sphere->radius);
    k.kind = ShapeKind::Sphere;
    k.dims = Vector3(sphere->radius, 0, 0);
  } else if (auto* capsule = dynamic_cast<CapsuleCollider*>(&c)) {
    ClampPositive(c, "radius", capsule->radius);
    ClampPositive(c, "height", capsule->height);
    if (capsule->direction < 0 || capsule->direction > 2) {
      Report(c, "direction " + std::to_string(capsule->direction) + " must be 0 (x), 1 (y) or 2 (z); using 1");
      capsule->direction = 1;
    }
    k.kind = ShapeKind::Capsule;
    k.dims = Vector3(capsule->radius, capsule->height, 0);
    k.direction = capsule->direction;
  } else if (auto* compound = dynamic_cast<CompoundCollider*>(&c)) {
    for (BoxShape& b : compound->boxes) {
      ClampPositive(c, "boxes.size", b.size);
      ClampFinite(c, "boxes.center", b.center);
      ClampFinite(c, "boxes.rotation", b.rotation);
    }
    k.kind = ShapeKind::Compound;
    k.boxes = compound->boxes;
  }
  return k;
}

BuiltShape BuildShape(const ShapeKey& k) {
  BuiltShape out;
  Vector3 s = glm::max(k.scale, Vector3(kMinScaled));
  switch (k.kind) {
    case ShapeKind::None:
      break;
    case ShapeKind::Box:
      out.shape = Box(k.dims * s);
      break;
    case ShapeKind::Sphere:
      // A sphere cannot stretch, so the largest axis scale wins: radius 0.5 at scale (1, 2, 1)
      // gives 1.
      out.shape = std::make_unique<btSphereShape>(std::max(k.dims.x * std::max({s.x, s.y, s.z}), kMinScaled));
      break;
    case ShapeKind::Capsule: {
      int axis = k.direction;
      // The radius takes the larger scale of the two axes across the capsule; the height takes the
      // scale along it.
      float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
      float radius = std::max(k.dims.x * across, kMinScaled);
      float height = k.dims.y * s[axis];
      // The component's height includes both round ends, Bullet's only the part between them:
      // height 2 with radius 0.5 gives 1. A height below the diameter gives 0, which leaves a
      // sphere.
      float cylinder = std::max(height - 2 * radius, 0.0f);
      if (axis == 0)
        out.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
      else if (axis == 1)
        out.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
      else
        out.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
      break;
    }
    case ShapeKind::Compound: {
      auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(k.boxes.size()));
      for (const BoxShape& b : k.boxes) {
        auto part = Box(b.size * s);
        // The compound keeps only a bare pointer to each child, so the parts must live as long as
        // the shape. Size is scaled along the box's own axes before it is turned, so it stays a
        // box under uneven scale.
        compound->addChildShape(Pose(b.center * s, Euler(b.rotation)), part.get());
        out.parts.push_back(std::move(part));
      }
      out.shape = std::move(compound);
      break;
    }
  }
  return out;
}

}  // namespace platform::physics
