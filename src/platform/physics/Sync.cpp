// Keeping Bullet's objects in step with the scene's colliders and bodies.
#include <algorithm>
#include <cmath>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/PhysicsAccess.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform {
using namespace physics;

namespace {
bool InScene(const Component* c, const Scene& s) { return c->gameObject() && c->gameObject()->scene() == &s; }

// Inlined where it is asked: about 25 colliders are placed a step.
[[gnu::always_inline]] inline btTransform ColliderPose(Collider& c) {
  Transform* t = c.transform();
  return Pose(t->TransformPoint(c.center), t->rotation());
}
btTransform BodyPose(Rigidbody& rb) {
  Transform* t = rb.transform();
  return Pose(t->position(), t->rotation());
}

bool Near(const btTransform& a, const btTransform& b) {
  return (a.getOrigin() - b.getOrigin()).length2() < 1e-8f &&
         std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1) < 1e-6f;
}

void ReportPose(ProxyBase& p, const Component& c) {
  if (p.reportedPose) return;  // once: the script may keep writing it
  p.reportedPose = true;
  Debug::LogError(c.typeName() + " on \"" + c.gameObject()->name +
                  "\": the object's position or rotation is not a number; physics keeps its last pose");
}

// A compound with no boxes (or a collider class physics does not know) has nothing to collide with.
bool HasShape(const ColliderProxy& cp) {
  return cp.built.shape && !(cp.key.kind == ShapeKind::Compound && cp.key.boxes.empty());
}

void ApplyMaterial(btCollisionObject& o, const PhysicMaterial& m) {
  o.setRestitution(std::clamp(m.bounciness, 0.0f, 1.0f));
  o.setFriction(std::max(m.friction, 0.0f));
}

void ApplyMaterial(ColliderProxy& cp) {
  cp.material = cp.collider->material;
  ApplyMaterial(*cp.object, cp.material);
}

// Reads the collider's shape fields into its key.
void Rekey(ColliderProxy& cp) {
  Collider& c = *cp.collider;
  cp.key = KeyOf(c);
  cp.scaleVersion = c.transform()->scaleVersion();
}

// Whether the collider still has the shape its key was made from. Its
// object's scale is looked at again only once a scale up its chain was set
// (bones move every step, but their scale stays).
bool SameShape(ColliderProxy& cp) {
  Collider& c = *cp.collider;
  const Transform* t = c.transform();
  if (t->scaleVersion() != cp.scaleVersion) {
    if (!(ShapeScale(c) == cp.key.scale)) return false;
    cp.scaleVersion = t->scaleVersion();
  }
  return SameFields(c, cp.key);
}
}  // namespace

void PhysicsWorld::Impl::sync(bool beforeStep) {
  if (dispatching) return;  // callbacks may not change the world under the dispatch
  dropLeavers();
  addNewcomers();
  refreshColliders();
  refreshBodies(beforeStep);
  unsigned version = Physics::MatrixVersion();
  if (version != matrixVersion) {
    matrixVersion = version;
    world.setGravity(ToBt(Physics::Gravity()));
    refilterAll();
  }
}

void PhysicsWorld::Impl::dropLeavers() {
  const unsigned generation = PhysicsAccess::bodyGeneration();  // dropping colliders makes or destroys no body
  for (size_t i = 0; i < colliders.size();) {
    ColliderProxy* cp = colliders[i].get();
    Collider* c = cp->ref.get();
    bool keep = c && c->isActiveAndEnabled() && InScene(c, scene) && c->isTrigger == cp->trigger;
    if (keep && (cp->trigger || !cp->body)) keep = c->gameObject()->layer == cp->layer;
    // Which body a collider belongs to changes only with its parents (its
    // transform's hierarchy version) or with bodies made or destroyed.
    unsigned version = keep ? c->transform()->hierarchyVersion() : 0;
    if (keep && (version != cp->attachVersion || generation != cp->attachGeneration)) {
      keep = c->attachedRigidbody() == (cp->body ? cp->body->ref.get() : nullptr);
      cp->attachVersion = version;
      cp->attachGeneration = generation;
    }
    if (keep)
      ++i;
    else
      removeCollider(cp);
  }
  for (size_t i = 0; i < bodies.size();) {
    BodyProxy* bp = bodies[i].get();
    Rigidbody* rb = bp->ref.get();
    if (rb && InScene(rb, scene) && rb->gameObject()->activeInHierarchy())
      ++i;
    else
      removeBody(bp);
  }
}

// A body whose solids change leaves Bullet at once, so Bullet never holds a
// shape that is gone; it comes back rebuilt before the next step or query.
void PhysicsWorld::Impl::takeOut(BodyProxy* bp) {
  if (bp->inWorld) world.removeRigidBody(bp->body.get());
  bp->inWorld = false;
  bp->dirty = true;
}

void PhysicsWorld::Impl::removeCollider(ColliderProxy* cp) {
  if (cp->inWorld) world.removeCollisionObject(cp->object.get());
  if (cp->body && !cp->trigger) {
    std::erase(cp->body->solids, cp);
    takeOut(cp->body);
  }
  if (Collider* c = cp->ref.get()) PhysicsAccess::setEntry(*c, this, nullptr);
  if (cp->trigger && cp->body) std::erase(riders, cp);
  std::erase_if(colliders, [cp](auto& p) { return p.get() == cp; });
}

void PhysicsWorld::Impl::removeBody(BodyProxy* bp) {
  std::vector<ColliderProxy*> attached;
  for (auto& cp : colliders)
    if (cp->body == bp) attached.push_back(cp.get());
  for (ColliderProxy* cp : attached) removeCollider(cp);
  if (bp->inWorld) world.removeRigidBody(bp->body.get());
  if (Rigidbody* rb = bp->ref.get()) PhysicsAccess::setEntry(*rb, this, nullptr);
  std::erase_if(bodies, [bp](auto& p) { return p.get() == bp; });
}

void PhysicsWorld::Impl::addNewcomers() {
  for (Rigidbody* rb : Rigidbody::All()) {
    if (PhysicsAccess::entry(*rb, this) || !InScene(rb, scene) || !rb->gameObject()->activeInHierarchy()) continue;
    auto bp = std::make_unique<BodyProxy>();
    bp->id = nextId++;
    bp->ref = rb;
    bp->rb = rb;
    PhysicsAccess::setEntry(*rb, this, bp.get());
    bodies.push_back(std::move(bp));
  }
  for (Collider* c : Collider::All()) {
    if (PhysicsAccess::entry(*c, this) || !InScene(c, scene) || !c->isActiveAndEnabled()) continue;
    BodyProxy* body = nullptr;
    if (Rigidbody* rb = c->attachedRigidbody()) {
      body = static_cast<BodyProxy*>(PhysicsAccess::entry(*rb, this));
      if (!body) continue;
    }
    auto owned = std::make_unique<ColliderProxy>();
    ColliderProxy* cp = owned.get();
    cp->id = nextId++;
    cp->ref = c;
    cp->collider = c;
    cp->body = body;
    cp->trigger = c->isTrigger;
    cp->layer = c->gameObject()->layer;
    Rekey(*cp);
    cp->built = BuildShape(cp->key);
    cp->seenVersion = c->transform()->version();
    cp->attachVersion = c->transform()->hierarchyVersion();
    cp->attachGeneration = PhysicsAccess::bodyGeneration();
    PhysicsAccess::setEntry(*c, this, cp);
    colliders.push_back(std::move(owned));
    if (cp->trigger && body) riders.push_back(cp);
    if (!HasShape(*cp)) {
      Debug::LogError(c->typeName() + " on \"" + c->gameObject()->name +
                      "\": no shape (a compound needs boxes); it collides with nothing");
      continue;
    }
    if (body && !cp->trigger) {
      body->solids.push_back(cp);
      body->dirty = true;
    } else {
      addOwnObject(cp);
    }
  }
}

// Static solids and triggers are Bullet objects of their own.
void PhysicsWorld::Impl::addOwnObject(ColliderProxy* cp) {
  if (!cp->object) {
    cp->object = std::make_unique<btCollisionObject>();
    cp->object->setUserPointer(static_cast<ProxyBase*>(cp));
    // A trigger is static to Bullet too: it never pairs in the broadphase, and
    // so it is kept out of the solver's islands, where each would be one of its own.
    cp->object->setCollisionFlags(cp->trigger
                                      ? btCollisionObject::CF_NO_CONTACT_RESPONSE | btCollisionObject::CF_STATIC_OBJECT
                                      : btCollisionObject::CF_STATIC_OBJECT);
  }
  cp->object->setCollisionShape(cp->built.shape.get());
  ApplyMaterial(*cp);
  placeCollider(cp);
  world.addCollisionObject(cp->object.get(), cp->trigger ? kTrigger : kSolid, cp->trigger ? 0 : kSolid);
  cp->inWorld = true;
}

void PhysicsWorld::Impl::placeCollider(ColliderProxy* cp) {
  btTransform pose = ColliderPose(*cp->collider);
  cp->seenVersion = cp->collider->transform()->version();
  if (!Finite(pose)) return ReportPose(*cp, *cp->collider);
  cp->object->setWorldTransform(pose);
  if (cp->inWorld) world.updateBounds(cp->object.get());
}

void PhysicsWorld::Impl::refreshColliders() {
  for (auto& owned : colliders) {
    ColliderProxy* cp = owned.get();
    Collider& c = *cp->collider;
    if (!SameShape(*cp)) {
      bool had = HasShape(*cp);
      if (cp->inWorld) world.removeCollisionObject(cp->object.get());
      cp->inWorld = false;
      if (cp->body && !cp->trigger) takeOut(cp->body);
      Rekey(*cp);
      cp->built = BuildShape(cp->key);
      if (cp->body && !cp->trigger) {
        if (!had && HasShape(*cp)) cp->body->solids.push_back(cp);
        if (had && !HasShape(*cp)) std::erase(cp->body->solids, cp);
      } else if (HasShape(*cp)) {
        addOwnObject(cp);
      }
    }
    if (cp->object && !(c.material == cp->material)) ApplyMaterial(*cp);
    unsigned version = c.transform()->version();
    if (version == cp->seenVersion) continue;
    if (cp->body && !cp->trigger) {
      // A solid of a body: only a move relative to the body changes the body's shape.
      cp->seenVersion = version;
      btTransform local = BodyPose(*cp->body->rb).inverse() * ColliderPose(c);
      if (Finite(local) && !Near(local, cp->localToBody)) cp->body->dirty = true;
    } else if (cp->object) {
      placeCollider(cp);
    }
  }
}

void PhysicsWorld::Impl::refreshBodies(bool beforeStep) {
  for (auto& owned : bodies) {
    BodyProxy* bp = owned.get();
    Rigidbody& rb = *bp->rb;
    if (rb.isKinematic != bp->kinematic || rb.useGravity != bp->gravity || rb.gameObject()->layer != bp->layer ||
        PhysicsAccess::mass(rb) != bp->mass)
      bp->dirty = true;
    if (bp->dirty) {
      rebuildBody(bp);
      continue;
    }
    if (!bp->solids.empty()) ApplyMaterial(*bp->body, bp->solids.front()->collider->material);
    if (rb.transform()->version() != bp->seenVersion) teleport(bp, beforeStep);
  }
}

void PhysicsWorld::Impl::rebuildBody(BodyProxy* bp) {
  Rigidbody& rb = *bp->rb;
  GameObject* go = rb.gameObject();
  btTransform pose = BodyPose(rb);
  bp->seenVersion = rb.transform()->version();
  if (!Finite(pose)) {
    ReportPose(*bp, rb);
    pose = bp->body ? bp->body->getWorldTransform() : btTransform::getIdentity();
  }

  if (bp->inWorld) world.removeRigidBody(bp->body.get());
  bp->inWorld = false;
  bp->body.reset();
  bp->compound.reset();
  bp->placeholder.reset();
  bp->childOwner.clear();

  bp->kinematic = rb.isKinematic;
  bp->gravity = rb.useGravity;
  bp->layer = go->layer;
  bp->mass = PhysicsAccess::mass(rb);

  btCollisionShape* shape = nullptr;
  const auto& solids = bp->solids;
  if (solids.size() == 1 && solids[0]->collider->gameObject() == go && solids[0]->key.center == Vector3(0) &&
      solids[0]->key.kind != ShapeKind::Compound) {
    // One centred primitive: use it as it is, which keeps its exact inertia.
    shape = solids[0]->built.shape.get();
    solids[0]->localToBody = btTransform::getIdentity();
    bp->childOwner.push_back(solids[0]);
  } else if (!solids.empty()) {
    bp->compound = std::make_unique<btCompoundShape>();
    for (ColliderProxy* cp : solids) {
      btTransform local = pose.inverse() * ColliderPose(*cp->collider);
      if (!Finite(local)) local = btTransform::getIdentity();
      cp->localToBody = local;
      if (cp->key.kind == ShapeKind::Compound) {
        auto* boxes = static_cast<btCompoundShape*>(cp->built.shape.get());
        for (int i = 0; i < boxes->getNumChildShapes(); ++i) {
          bp->compound->addChildShape(local * boxes->getChildTransform(i), boxes->getChildShape(i));
          bp->childOwner.push_back(cp);
        }
      } else {
        bp->compound->addChildShape(local, cp->built.shape.get());
        bp->childOwner.push_back(cp);
      }
    }
    shape = bp->compound.get();
  } else {
    // A body without a solid collider still moves; nothing touches it.
    bp->placeholder = std::make_unique<btSphereShape>(btScalar(0.05));
    shape = bp->placeholder.get();
  }

  btScalar mass = bp->kinematic ? 0 : bp->mass;
  btVector3 inertia(0, 0, 0);
  if (mass > 0) shape->calculateLocalInertia(mass, inertia);
  btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
  info.m_startWorldTransform = pose;
  bp->body = std::make_unique<btRigidBody>(info);
  btRigidBody* body = bp->body.get();
  if (!solids.empty()) ApplyMaterial(*body, solids.front()->collider->material);
  if (bp->kinematic)
    body->setCollisionFlags((body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT) &
                            ~btCollisionObject::CF_STATIC_OBJECT);
  body->forceActivationState(DISABLE_DEACTIVATION);
  if (!bp->gravity) body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body->setUserPointer(static_cast<ProxyBase*>(bp));
  if (!bp->kinematic) {
    body->setLinearVelocity(ToBt(PhysicsAccess::velocity(rb)));
    body->setAngularVelocity(ToBt(PhysicsAccess::angularVelocity(rb)));
  }

  btVector3 lo, hi;
  shape->getAabb(btTransform::getIdentity(), lo, hi);
  bp->sweepThreshold = (hi - lo)[(hi - lo).minAxis()] * btScalar(0.25);

  bool solid = !solids.empty();
  world.addRigidBody(body, solid ? kSolid : kGhost, solid ? kSolid : 0);
  if (!bp->gravity) body->setGravity(btVector3(0, 0, 0));
  bp->inWorld = true;
  bp->dirty = false;
}

void PhysicsWorld::Impl::teleport(BodyProxy* bp, bool beforeStep) {
  Rigidbody& rb = *bp->rb;
  btTransform pose = BodyPose(rb);
  bp->seenVersion = rb.transform()->version();
  if (!bp->inWorld) return;
  if (!Finite(pose)) return ReportPose(*bp, rb);
  btRigidBody* body = bp->body.get();
  body->setCenterOfMassTransform(pose);
  body->setInterpolationWorldTransform(pose);     // a kinematic body gains no speed from a teleport
  if (!beforeStep) world.updateSingleAabb(body);  // bodies never sleep, so the step updates them
}

void PhysicsWorld::Impl::refilterAll() {
  // Bullet keeps the pairs it has; taking everything out and back in asks the filter again.
  btCollisionObjectArray& all = world.getCollisionObjectArray();
  std::vector<std::tuple<btCollisionObject*, int, int>> entries;
  for (int i = 0; i < all.size(); ++i) {
    btBroadphaseProxy* h = all[i]->getBroadphaseHandle();
    entries.emplace_back(all[i], h->m_collisionFilterGroup, h->m_collisionFilterMask);
  }
  for (auto& [o, group, mask] : entries) {
    if (auto* body = btRigidBody::upcast(o))
      world.removeRigidBody(body);
    else
      world.removeCollisionObject(o);
  }
  for (auto& [o, group, mask] : entries) {
    if (auto* body = btRigidBody::upcast(o)) {
      world.addRigidBody(body, group, mask);
      if (body->getFlags() & BT_DISABLE_WORLD_GRAVITY) body->setGravity(btVector3(0, 0, 0));
    } else {
      world.addCollisionObject(o, group, mask);
    }
  }
}

}  // namespace platform
