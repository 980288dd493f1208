// Which Bullet objects may meet: the same rules for Bullet's pairs and for
// the world's own trigger, sweep and scene queries.
#include "platform/physics/Physics.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform::physics {

// A body proxy yields itself and a collider proxy the body it rides on. The result is null for a
// null proxy or a collider without a body.
BodyProxy* BodyOf(const ProxyBase* p) {
  if (!p) return nullptr;
  if (p->isBody) return const_cast<BodyProxy*>(static_cast<const BodyProxy*>(p));
  return static_cast<const ColliderProxy*>(p)->body;
}

// Solids meet only if a non-kinematic body is involved: two kinematic bodies, or a kinematic and a
// static one, do not. Parts of the same body never meet.
bool SolidsMeet(const ProxyBase* a, const ProxyBase* b) {
  BodyProxy* ba = BodyOf(a);
  BodyProxy* bb = BodyOf(b);
  if (ba && ba == bb) return false;
  bool moving = (ba && !ba->kinematic) || (bb && !bb->kinematic);
  return moving && Physics::LayersMeet(a->layer, b->layer);
}

bool TriggerMeets(const ColliderProxy* trigger, const ProxyBase* other) {
  if (!other || other == trigger) return false;
  BodyProxy* bt = trigger->body;
  BodyProxy* bo = BodyOf(other);
  if (bt && bt == bo) return false;
  // Unlike in SolidsMeet, a kinematic body is enough here.
  if (!bt && !bo) return false;  // two static colliders never report each other
  return Physics::LayersMeet(trigger->layer, other->layer);
}

ColliderProxy* ColliderAt(ProxyBase* p, int index) {
  if (!p) return nullptr;
  if (!p->isBody) return static_cast<ColliderProxy*>(p);
  auto* bp = static_cast<BodyProxy*>(p);
  if (bp->childOwner.empty()) return nullptr;
  // An index outside the list falls back to the first child: with three children, -1 and 5 both
  // give child 0.
  if (index < 0 || index >= static_cast<int>(bp->childOwner.size())) index = 0;
  return bp->childOwner[index];
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  // Both sides must be solid, so triggers stay out of Bullet's own pairs and are found by
  // collectTriggers instead.
  if (!(a->m_collisionFilterGroup & kSolid) || !(b->m_collisionFilterGroup & kSolid)) return false;
  return SolidsMeet(ProxyOf(static_cast<btCollisionObject*>(a->m_clientObject)),
                    ProxyOf(static_cast<btCollisionObject*>(b->m_clientObject)));
}

}  // namespace platform::physics
