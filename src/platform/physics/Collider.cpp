/*
 * Keeps a process-wide list of live colliders, finds the body a collider belongs to and declares
 * the scene fields of the collider components. The base constructor and destructor maintain the
 * list, so it needs no separate registration call. Each component block adds the shared fields
 * first and then those of its own shape.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/physics/ColliderFields.h"
#include "platform/physics/Rigidbody.h"

namespace platform {
namespace {
// Never destroyed: scenes held by other statics may free components at exit.
std::vector<Collider*>& Live() {
  static auto* live = new std::vector<Collider*>;
  return *live;
}

// The fields every collider shares, then its own.
template <class T>
void CommonFields(TypeBuilder<T>& r) {
  r.template field<bool>("isTrigger", &T::isTrigger)
      .template field<Vector3>("center", &T::center)
      .template field<PhysicMaterial>("material", &T::material);
}
}  // namespace

Collider::Collider() { Live().push_back(this); }
// Erasing closes the gap without reordering the rest, which is what keeps All() in creation order.
// The cost grows with the number of live colliders.
Collider::~Collider() { std::erase(Live(), this); }
const std::vector<Collider*>& Collider::All() { return Live(); }

Rigidbody* Collider::attachedRigidbody() const {
  for (Transform* t = transform(); t; t = t->parent())
    if (auto* rb = t->gameObject()->GetComponent<Rigidbody>()) return rb;
  return nullptr;
}

REGISTER_COMPONENT(BoxCollider) {
  CommonFields(r);
  r.field("size", &BoxCollider::size);
}
REGISTER_COMPONENT(SphereCollider) {
  CommonFields(r);
  r.field("radius", &SphereCollider::radius);
}
REGISTER_COMPONENT(CapsuleCollider) {
  CommonFields(r);
  r.field("radius", &CapsuleCollider::radius)
      .field("height", &CapsuleCollider::height)
      .field("direction", &CapsuleCollider::direction);
}
REGISTER_COMPONENT(CompoundCollider) {
  CommonFields(r);
  r.field("boxes", &CompoundCollider::boxes);
}

}  // namespace platform
