#pragma once
// Bullet's dynamics world and broadphase with a cheaper bounds pass.
#include <btBulletDynamicsCommon.h>

namespace platform::physics {

// The broadphase, with shortcuts for a box that stays inside its tree leaf.
class Broadphase : public btDbvtBroadphase {
 public:
  // Off: Bullet's own setAabb every time (tests compare the two).
  bool keepLeaves = true;

  // A moving object's new box inside the leaf it has: what Bullet's setAabb
  // comes to there (the tree is not touched and no pairs are looked for),
  // without working out the leaf's growth it then throws away. Bones and
  // players move a little every step and mostly stay in their leaves.
  void setAabb(btBroadphaseProxy* proxy, const btVector3& lo, const btVector3& hi, btDispatcher* dispatcher) override;
  // What setAabb does with the box the object already has: it stays among
  // the moving objects (one that is not updated for two steps is moved to the
  // tree of still ones, which would change which pairs are found when).
  // Nothing at all for one already updated since the last pass: every object
  // of ours is updated every step, so none ever goes still and the order of
  // the moving ones' list never counts. Falls back to setAabb where that
  // would do more.
  void keep(btBroadphaseProxy* proxy, btDispatcher* dispatcher);

 private:
  void touchInLeaf(btDbvtProxy* proxy);
};

// Bullet works out every active object's bounding box at the start of each
// step, and our static colliders and triggers are active objects, though
// they only move when the sync moves them (which updates their box there).
// Those keep the box the broadphase already has, handled as Bullet would
// handle it, so pairs come and go exactly as with the full pass.
class DynamicsWorld : public btDiscreteDynamicsWorld {
 public:
  DynamicsWorld(btDispatcher* dispatcher, Broadphase* broadphase, btConstraintSolver* solver,
                btCollisionConfiguration* config)
      : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, config), broadphase_(broadphase) {}

  // Off: Bullet's own pass, every box worked out again (tests compare the two).
  bool keepKnownBounds = true;

  void updateAabbs() override;
  void addCollisionObject(btCollisionObject* o, int group, int mask) override;
  void removeCollisionObject(btCollisionObject* o) override;
  // Puts an object's box in the broadphase where the object stands now.
  void updateBounds(btCollisionObject* o);

 private:
  Broadphase* broadphase_;
};

}  // namespace platform::physics
