// Ray casts and overlap tests against the current world.
#include <algorithm>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform {
using namespace physics;

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

namespace {
// Far enough to cross any scene; Bullet needs an end point.
constexpr float kRayReach = 1e5f;

// Solids pass whatever hitTriggers says, and triggers only when it is set. The layer is then
// looked up in the mask: a mask of 4 accepts layer 2 alone. A layer outside 0 to 31 has no bit and
// is accepted.
bool Accepts(const btBroadphaseProxy* p, int layerMask, bool hitTriggers) {
  int group = p->m_collisionFilterGroup;
  if (!(group & kSolid) && !(hitTriggers && (group & kTrigger))) return false;
  int layer = ProxyOf(static_cast<btCollisionObject*>(p->m_clientObject))->layer;
  return layer < 0 || layer >= 32 || ((layerMask >> layer) & 1);
}

struct NearestRay : btCollisionWorld::ClosestRayResultCallback {
  NearestRay(const btVector3& from, const btVector3& to, int mask, bool triggers)
      : ClosestRayResultCallback(from, to), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* p) const override { return Accepts(p, mask, triggers); }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
    // This has to run before the base call, which lowers m_closestHitFraction to this hit's own
    // fraction and would make the comparison fail. Without shape info the child is -1, which
    // ColliderAt maps to a body's first collider.
    if (r.m_hitFraction < m_closestHitFraction) child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
  }
  int mask;
  bool triggers;
  int child = -1;
};

// Gathers the colliders a probe touches. One collider can report several contact points, or
// several boxes of a compound, so each is added only if it is not in the list yet.
struct Overlaps : btCollisionWorld::ContactResultCallback {
  Overlaps(const btCollisionObject* probe, int mask, bool triggers) : probe(probe), mask(mask), triggers(triggers) {}
  bool needsCollision(btBroadphaseProxy* p) const override { return Accepts(p, mask, triggers); }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0) return 0;
    // The probe may be either side of the result, and the index that matters belongs to the other
    // object.
    bool probeFirst = w0->getCollisionObject() == probe;
    const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    if (ColliderProxy* c = ColliderAt(ProxyOf(other), probeFirst ? index1 : index0))
      if (Collider* collider = c->ref.get())
        if (std::find(found.begin(), found.end(), collider) == found.end()) found.push_back(collider);
    return 0;
  }
  const btCollisionObject* probe;
  int mask;
  bool triggers;
  std::vector<Collider*> found;
};

// Gives the current world, or null when there is none. The Sync call comes first so that a query
// sees objects changed since the last step.
PhysicsWorld::Impl* Ready() {
  PhysicsWorld* w = PhysicsWorld::Current();
  if (!w) return nullptr;
  w->Sync();
  return &w->impl();
}
}  // namespace

namespace Physics {

bool Raycast(Vector3 origin, Vector3 direction, RaycastHit* hit, float maxDistance, int layerMask, bool hitTriggers) {
  float length = glm::length(direction);
  // The direction need not be of unit length, but one shorter than 1e-9 cannot be normalised
  // reliably. The negated test on maxDistance turns away zero, negative values and NaN.
  if (!Finite(origin) || !std::isfinite(length) || length < 1e-9f || !(maxDistance > 0)) return false;
  PhysicsWorld::Impl* w = Ready();
  if (!w) return false;
  // An infinite maxDistance becomes 100000 units here, which keeps the end point finite.
  float reach = std::min(maxDistance, kRayReach);
  // Dividing by the length makes reach a true distance: direction (0, 0, 2) with reach 10 ends 10
  // units along z, not 20.
  btVector3 from = ToBt(origin), to = ToBt(origin + direction / length * reach);
  NearestRay ray(from, to, layerMask, hitTriggers);
  w->world.rayTest(from, to, ray);
  if (!ray.hasHit()) return false;
  ColliderProxy* cp = ColliderAt(ProxyOf(ray.m_collisionObject), ray.child);
  Collider* collider = cp ? cp->ref.get() : nullptr;
  // If the nearest hit no longer has a collider the cast reports a miss; it does not look for the
  // next one behind it. The caller's hit is left untouched on every false return.
  if (!collider) return false;
  if (hit) {
    hit->point = FromBt(ray.m_hitPointWorld);
    hit->normal = FromBt(ray.m_hitNormalWorld.normalized());
    // The fraction is relative to the shortened ray, so 0.25 of a reach of 40 is a distance of 10.
    hit->distance = ray.m_closestHitFraction * reach;
    hit->collider = collider;
    hit->rigidbody = collider->attachedRigidbody();
  }
  return true;
}

// Tests a temporary sphere against the world without adding it, so nothing in the simulation can
// react to it. A radius that is zero, negative, NaN or infinite gives an empty list.
std::vector<Collider*> OverlapSphere(Vector3 center, float radius, int layerMask, bool hitTriggers) {
  if (!Finite(center) || !(radius > 0) || !std::isfinite(radius)) return {};
  PhysicsWorld::Impl* w = Ready();
  if (!w) return {};
  btSphereShape sphere(radius);
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(Pose(center, Identity()));
  Overlaps overlaps(&probe, layerMask, hitTriggers);
  w->world.contactTest(&probe, overlaps);
  // Scene order, then component order, so callers see a repeatable list.
  std::unordered_map<const GameObject*, size_t> index;
  // After the loop n is the number of scene objects, one past the last index. The key uses it for
  // objects missing from the scene's list, which puts them at the end.
  size_t n = 0;
  for (GameObject* go : w->scene.objects()) index[go] = n++;
  // Builds an (object index, component slot) pair, compared left to right: object 2, slot 1 sorts
  // before object 3, slot 0.
  auto key = [&](const Collider* c) {
    const auto& comps = c->gameObject()->components();
    size_t slot = 0;
    while (slot < comps.size() && comps[slot].get() != c) ++slot;
    return std::pair(index.count(c->gameObject()) ? index[c->gameObject()] : n, slot);
  };
  std::sort(overlaps.found.begin(), overlaps.found.end(),
            [&](const Collider* a, const Collider* b) { return key(a) < key(b); });
  return overlaps.found;
}

}  // namespace Physics
}  // namespace platform
