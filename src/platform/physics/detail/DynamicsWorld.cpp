#include "platform/physics/detail/DynamicsWorld.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "platform/physics/detail/WorldImpl.h"

namespace platform::physics {

namespace {
// The broadphase's own lists of proxies by stage (newest first).
void Unlink(btDbvtProxy* item, btDbvtProxy*& list) {
  if (item->links[0])
    item->links[0]->links[1] = item->links[1];
  else
    list = item->links[1];
  if (item->links[1]) item->links[1]->links[0] = item->links[0];
}
void Prepend(btDbvtProxy* item, btDbvtProxy*& list) {
  item->links[0] = nullptr;
  item->links[1] = list;
  if (list) list->links[0] = item;
  list = item;
}
// Bullet's own test of a leaf holding a box (false for a box not a number).
bool Holds(const btDbvtVolume& leaf, const btVector3& lo, const btVector3& hi) {
  const btVector3 &mi = leaf.Mins(), &mx = leaf.Maxs();
  return mi.x() <= lo.x() && mi.y() <= lo.y() && mi.z() <= lo.z() && mx.x() >= hi.x() && mx.y() >= hi.y() &&
         mx.z() >= hi.z();
}
}  // namespace

// What Bullet's setAabb does to a moving proxy whose leaf holds its new box.
void Broadphase::touchInLeaf(btDbvtProxy* proxy) {
  ++m_updates_call;
  Unlink(proxy, m_stageRoots[proxy->stage]);
  proxy->stage = m_stageCurrent;
  Prepend(proxy, m_stageRoots[m_stageCurrent]);
}

void Broadphase::setAabb(btBroadphaseProxy* handle, const btVector3& lo, const btVector3& hi,
                         btDispatcher* dispatcher) {
  auto* proxy = static_cast<btDbvtProxy*>(handle);
  // Among the still ones, or a box its leaf does not hold (or not a number): the full update.
  if (!keepLeaves || proxy->stage == STAGECOUNT || !Holds(proxy->leaf->volume, lo, hi))
    return btDbvtBroadphase::setAabb(handle, lo, hi, dispatcher);
  proxy->m_aabbMin = lo;
  proxy->m_aabbMax = hi;
  touchInLeaf(proxy);
}

void Broadphase::keep(btBroadphaseProxy* handle, btDispatcher* dispatcher) {
  auto* proxy = static_cast<btDbvtProxy*>(handle);
  // Moved since the last pass: setAabb again would only put it first in the
  // list it is already on.
  if (proxy->stage == m_stageCurrent) return;
  if (keepLeaves && proxy->stage != STAGECOUNT && Holds(proxy->leaf->volume, proxy->m_aabbMin, proxy->m_aabbMax))
    return touchInLeaf(proxy);
  // Copies: setAabb writes the proxy's own box.
  const btVector3 lo = handle->m_aabbMin, hi = handle->m_aabbMax;
  btDbvtBroadphase::setAabb(handle, lo, hi, dispatcher);
}

void DynamicsWorld::updateAabbs() {
  if (!keepKnownBounds) return btDiscreteDynamicsWorld::updateAabbs();
  for (int i = 0; i < m_collisionObjects.size(); ++i) {
    btCollisionObject* o = m_collisionObjects[i];
    if (!m_forceUpdateAllAabbs && !o->isActive()) continue;
    const ProxyBase* p = ProxyOf(o);
    if (p && p->boundsKnown)
      broadphase_->keep(o->getBroadphaseHandle(), m_dispatcher1);
    else
      updateBounds(o);
  }
}

void DynamicsWorld::updateBounds(btCollisionObject* o) {
  if (keepKnownBounds && o->isStaticObject()) {
    // Bullet's own update for a static object, without its checks for moving ones.
    btVector3 lo, hi;
    const btCollisionShape* shape = o->getCollisionShape();
    // The keepers' bones are capsules, placed every step: Bullet's own box
    // for one, worked out here rather than through the virtual call.
    if (shape->getShapeType() == CAPSULE_SHAPE_PROXYTYPE)
      static_cast<const btCapsuleShape*>(shape)->btCapsuleShape::getAabb(o->getWorldTransform(), lo, hi);
    else
      shape->getAabb(o->getWorldTransform(), lo, hi);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    lo -= threshold;
    hi += threshold;
    broadphase_->Broadphase::setAabb(o->getBroadphaseHandle(), lo, hi, m_dispatcher1);
  } else {
    updateSingleAabb(o);
  }
  // Bodies move inside the step.
  if (ProxyBase* p = ProxyOf(o)) p->boundsKnown = !p->isBody;
}

void DynamicsWorld::addCollisionObject(btCollisionObject* o, int group, int mask) {
  // The broadphase's first box of an object has no contact margin yet.
  if (ProxyBase* p = ProxyOf(o)) p->boundsKnown = false;
  btDiscreteDynamicsWorld::addCollisionObject(o, group, mask);
}

void DynamicsWorld::removeCollisionObject(btCollisionObject* o) {
  if (ProxyBase* p = ProxyOf(o)) p->boundsKnown = false;
  btDiscreteDynamicsWorld::removeCollisionObject(o);
}

}  // namespace platform::physics
