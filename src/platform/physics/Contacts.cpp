// What touched and what overlapped in the step just taken.
#include "platform/physics/detail/WorldImpl.h"

namespace platform {
using namespace physics;

namespace {
// Finds or creates the entry for two colliders regardless of their order. The lower id becomes a:
// ids 7 and 3 give the key {3, 7} whichever comes first, so repeated reports of a pair share one
// entry.
FoundPair& PairOf(FoundPairs& found, ColliderProxy* x, ColliderProxy* y, bool trigger) {
  bool swap = x->id > y->id;
  FoundPair& p = found[swap ? PairKey{y->id, x->id} : PairKey{x->id, y->id}];
  p.a = swap ? y : x;
  p.b = swap ? x : y;
  p.trigger = trigger;
  return p;
}

// Overlaps of one Bullet object (a body's solids or a trigger riding on a
// body) with the triggers, or with anything a trigger sees.
struct OverlapTest : btCollisionWorld::ContactResultCallback {
  OverlapTest(FoundPairs& found, btCollisionObject* query) : found(found), query(query), self(ProxyOf(query)) {}

  bool needsCollision(btBroadphaseProxy* p) const override {
    const ProxyBase* other = ProxyOf(static_cast<btCollisionObject*>(p->m_clientObject));
    if (p->m_collisionFilterGroup & kTrigger) return TriggerMeets(static_cast<const ColliderProxy*>(other), self);
    // A body's query wants nothing but triggers here, since its solid contacts come from
    // collectContacts. A trigger's query goes on to accept solids as well.
    if (self->isBody || !(p->m_collisionFilterGroup & kSolid)) return false;
    return TriggerMeets(static_cast<const ColliderProxy*>(self), other);
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // A positive distance is a gap between the shapes, so the point is no overlap.
    if (cp.getDistance() > 0) return 0;
    // The query can arrive as either of the two objects. The child indices have to be matched to
    // the right side before ColliderAt can name the colliders.
    bool queryFirst = w0->getCollisionObject() == query;
    const btCollisionObject* other = queryFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    ColliderProxy* mine = ColliderAt(self, queryFirst ? index0 : index1);
    ColliderProxy* theirs = ColliderAt(ProxyOf(other), queryFirst ? index1 : index0);
    if (mine && theirs && mine != theirs) PairOf(found, mine, theirs, true);
    return 0;
  }

  FoundPairs& found;
  btCollisionObject* query;
  ProxyBase* self;
};

// Every trigger a fast piece of a body crossed during the step.
struct SweepTriggers : btCollisionWorld::ConvexResultCallback {
  SweepTriggers(FoundPairs& found, BodyProxy* self, ColliderProxy* piece) : found(found), self(self), piece(piece) {
    m_collisionFilterGroup = kSolid;
    m_collisionFilterMask = kTrigger;
  }
  bool needsCollision(btBroadphaseProxy* p) const override {
    if (!(p->m_collisionFilterGroup & kTrigger)) return false;
    return TriggerMeets(static_cast<const ColliderProxy*>(ProxyOf(static_cast<btCollisionObject*>(p->m_clientObject))),
                        self);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
    // The closest fraction stays at 1, so every trigger along the way reports.
    auto* trigger = static_cast<ColliderProxy*>(ProxyOf(r.m_hitCollisionObject));
    if (piece && trigger) PairOf(found, piece, trigger, true);
    return m_closestHitFraction;
  }
  FoundPairs& found;
  BodyProxy* self;
  ColliderProxy* piece;
};
}  // namespace

// Files the contact points Bullet holds after the step under their collider pairs. A pair can
// gather points from several manifolds, as its entry is looked up for each point.
void PhysicsWorld::Impl::collectContacts(FoundPairs& found) {
  int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    ProxyBase* p0 = ProxyOf(manifold->getBody0());
    ProxyBase* p1 = ProxyOf(manifold->getBody1());
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& pt = manifold->getContactPoint(i);
      // A manifold can hold points whose surfaces are still apart. Those beyond kContactOffset are
      // passed over before PairOf, so they create no entry.
      if (pt.getDistance() > kContactOffset) continue;
      ColliderProxy* c0 = ColliderAt(p0, pt.m_index0);
      ColliderProxy* c1 = ColliderAt(p1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      FoundPair& pair = PairOf(found, c0, c1, false);
      // Bullet's normal points from body 1 towards body 0.
      if (pair.a == c0)
        pair.contacts.push_back({pt.getPositionWorldOnA(), pt.getPositionWorldOnB(), pt.m_normalWorldOnB});
      else
        pair.contacts.push_back({pt.getPositionWorldOnB(), pt.getPositionWorldOnA(), -pt.m_normalWorldOnB});
    }
  }
}

// Works in two passes: each body's solids against triggers, then the riding triggers against
// triggers and solids. A trigger without a body needs no query of its own, because TriggerMeets
// requires a body on at least one side.
void PhysicsWorld::Impl::collectTriggers(FoundPairs& found) {
  for (auto& owned : bodies) {
    BodyProxy* bp = owned.get();
    if (!bp->inWorld || !bp->hasSolids()) continue;
    btRigidBody* body = bp->body.get();
    OverlapTest overlap(found, body);
    world.contactTest(body, overlap);
    if (bp->kinematic) continue;  // kinematic bodies teleport; only simulated motion is swept
    const btTransform from = bp->before;
    const btTransform to = body->getWorldTransform();
    // The length is squared, so the cut-off is a move of 0.0001 units. Turning on the spot does
    // not count as a move, and the overlap test above is then the only check.
    if ((to.getOrigin() - from.getOrigin()).length2() < btScalar(1e-8)) continue;
    // A convex sweep takes one convex shape at a time, so a body is swept piece by piece. The
    // index leads back to the collider that owns the piece.
    ForEachPiece(*body, [&](int index, const btConvexShape* piece, const btTransform& local) {
      SweepTriggers crossed(found, bp, ColliderAt(bp, index));
      // The piece's local pose is applied at both ends, so an off-centre piece follows its own
      // path rather than the body origin's.
      world.convexSweepTest(piece, from * local, to * local, crossed);
    });
  }
  for (ColliderProxy* cp : riders) {
    if (!cp->inWorld) continue;
    OverlapTest overlap(found, cp->object.get());
    world.contactTest(cp->object.get(), overlap);
  }
}

}  // namespace platform
