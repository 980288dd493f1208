#include "platform/physics/PhysicsWorld.h"

#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/PhysicsAccess.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform {
using namespace physics;

namespace {
PhysicsWorld*& CurrentWorld() {
  static PhysicsWorld* current = nullptr;
  return current;
}

// Touching colliders combine their materials by the average.
btScalar AverageRestitution(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getRestitution() + b->getRestitution()) / 2;
}
btScalar AverageFriction(const btCollisionObject* a, const btCollisionObject* b) {
  return (a->getFriction() + b->getFriction()) / 2;
}

// Drag takes velocity *= max(0, 1 - drag dt) per step; Bullet damps by (1 - d)^dt.
btScalar Damping(float drag, float dt) {
  if (!(drag > 0)) return 0;
  float keep = std::max(0.0f, 1 - drag * dt);
  return 1 - std::pow(keep, 1 / dt);
}

// Motion into a surface shallower than this is left to the discrete step.
constexpr btScalar kSweepApproach = 0.04f;
// How far a swept body is left inside what it hit: compound shapes only
// report contacts once the bounding boxes overlap.
constexpr btScalar kSweepSink = 0.001f;

// The first solid a fast body would pass into along its step.
struct SweepSolids : btCollisionWorld::ConvexResultCallback {
  SweepSolids(const BodyProxy* self, btVector3 motion) : self(self), motion(motion) {
    m_collisionFilterGroup = kSolid;
    m_collisionFilterMask = kSolid;
  }
  bool needsCollision(btBroadphaseProxy* p) const override {
    if (!(p->m_collisionFilterGroup & kSolid)) return false;
    const ProxyBase* other = ProxyOf(static_cast<btCollisionObject*>(p->m_clientObject));
    return other != self && SolidsMeet(self, other);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(motion) >= -kSweepApproach) return m_closestHitFraction;  // grazing or leaving
    m_closestHitFraction = r.m_hitFraction;
    normal = n.normalized();
    return r.m_hitFraction;
  }
  const BodyProxy* self;
  btVector3 motion;
  btVector3 normal{0, 1, 0};  // of the first hit, out of the surface
};

}  // namespace

PhysicsWorld::Impl::Impl(Scene& s) : scene(s) {
  gCalculateCombinedRestitutionCallback = AverageRestitution;
  gCalculateCombinedFrictionCallback = AverageFriction;
  broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
  // Fast bodies are swept by the world itself (Bullet's own continuous
  // collision drops the bounce); static objects' boxes change only when moved.
  world.getDispatchInfo().m_useContinuous = false;
  world.setForceUpdateAllAabbs(false);
  world.setGravity(ToBt(Physics::Gravity()));
  matrixVersion = Physics::MatrixVersion();
}

PhysicsWorld::Impl::~Impl() {
  // Bullet must let go of every object before the objects go.
  while (!bodies.empty()) removeBody(bodies.back().get());
  while (!colliders.empty()) removeCollider(colliders.back().get());
}

void PhysicsWorld::Impl::step() {
  float dt = Time::fixedDeltaTime();
  if (!(dt > 0) || !std::isfinite(dt)) dt = 0.02f;
  sync(true);
  pushBodyState(dt);
  world.stepSimulation(dt, 1, dt);
  for (auto& bp : bodies) {
    if (!bp->inWorld || bp->kinematic) continue;
    sweepClamp(bp.get());
    writeBack(bp.get());
  }
  // Triggers riding on bodies follow them before the overlap tests.
  for (ColliderProxy* cp : riders)
    if (cp->inWorld && cp->collider->transform()->version() != cp->seenVersion) placeCollider(cp);
  stepPairs.clear();
  collectContacts(stepPairs);
  collectTriggers(stepPairs);
  diff(stepPairs);
  dispatch();
  events.clear();  // lets go of the colliders, keeps the room
}

void PhysicsWorld::Impl::pushBodyState(float dt) {
  for (auto& bp : bodies) {
    if (!bp->inWorld) continue;
    btRigidBody* body = bp->body.get();
    bp->before = body->getWorldTransform();
    bp->velocityBefore = btVector3(0, 0, 0);
    if (bp->kinematic) continue;
    Rigidbody& rb = *bp->rb;
    Vector3& v = PhysicsAccess::velocity(rb);
    Vector3& w = PhysicsAccess::angularVelocity(rb);
    v += PhysicsAccess::takeAcceleration(rb) * dt;
    if (!Finite(v) || !Finite(w)) {
      PhysicsAccess::report(rb, "velocity is not a number; stopped the body");
      v = w = Vector3(0);
    }
    if (!(rb.drag >= 0) || !(rb.angularDrag >= 0)) {
      PhysicsAccess::report(rb, "drag must be 0 or more; using 0");
      if (!(rb.drag >= 0)) rb.drag = 0;
      if (!(rb.angularDrag >= 0)) rb.angularDrag = 0;
    }
    body->setLinearVelocity(ToBt(v));
    body->setAngularVelocity(ToBt(w));
    body->setDamping(Damping(rb.drag, dt), Damping(rb.angularDrag, dt));
    bp->velocityBefore = ToBt(v);
  }
}

void PhysicsWorld::Impl::sweepClamp(BodyProxy* bp) {
  if (!bp->hasSolids()) return;
  btRigidBody* body = bp->body.get();
  const btTransform from = bp->before;
  const btTransform to = body->getWorldTransform();
  btVector3 motion = to.getOrigin() - from.getOrigin();
  if (motion.length2() <= bp->sweepThreshold * bp->sweepThreshold) return;
  btScalar first = 1;
  btVector3 normal(0, 1, 0);
  ForEachPiece(*body, [&](int, btConvexShape* piece, const btTransform& local) {
    SweepSolids hit(bp, motion);
    world.convexSweepTest(piece, from * local, to * local, hit);
    if (hit.hasHit() && hit.m_closestHitFraction < first) {
      first = hit.m_closestHitFraction;
      normal = hit.normal;
    }
  });
  if (first >= 1) return;
  // Stop where it touches and keep the velocity: the next step's contact
  // bounces it with its material, as a slower body would.
  btTransform stop = to;
  stop.setOrigin(from.getOrigin().lerp(to.getOrigin(), first) - normal * kSweepSink);
  body->setWorldTransform(stop);
  body->setInterpolationWorldTransform(stop);
  world.updateSingleAabb(body);
}

void PhysicsWorld::Impl::writeBack(BodyProxy* bp) {
  btRigidBody* body = bp->body.get();
  Rigidbody& rb = *bp->rb;
  if (!Finite(body->getWorldTransform()) || !Finite(body->getLinearVelocity()) || !Finite(body->getAngularVelocity())) {
    PhysicsAccess::report(rb, "the physics step gave a position or velocity that is not a number; stopped the body");
    body->setCenterOfMassTransform(bp->before);
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
  }
  const btTransform& t = body->getWorldTransform();
  Transform* tr = rb.transform();
  tr->setPosition(FromBt(t.getOrigin()));
  tr->setRotation(FromBt(t.getRotation()));
  PhysicsAccess::velocity(rb) = FromBt(body->getLinearVelocity());
  PhysicsAccess::angularVelocity(rb) = FromBt(body->getAngularVelocity());
  bp->seenVersion = tr->version();
}

PhysicsWorld::PhysicsWorld(Scene& scene) : impl_(std::make_unique<Impl>(scene)) { CurrentWorld() = this; }

PhysicsWorld::~PhysicsWorld() {
  if (CurrentWorld() == this) CurrentWorld() = nullptr;
}

void PhysicsWorld::Step() { impl_->step(); }
void PhysicsWorld::Sync() { impl_->sync(); }
PhysicsWorld* PhysicsWorld::Current() { return CurrentWorld(); }
int PhysicsWorld::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
int PhysicsWorld::colliderCount() const { return static_cast<int>(impl_->colliders.size()); }

}  // namespace platform
