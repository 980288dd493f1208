#pragma once
// The Bullet side of a PhysicsWorld. Only the physics module's sources see it.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/DynamicsWorld.h"
#include "platform/physics/detail/Shapes.h"

namespace platform {
class Scene;
class GameObject;
}  // namespace platform

namespace platform::physics {

// Broadphase groups. Solids pair with solids; triggers and bodies without a
// solid collider never pair: the world's own queries find them.
enum Group : int { kSolid = 1, kTrigger = 2, kGhost = 4 };

// Touching closer than this counts as a contact (as a contact offset would).
constexpr btScalar kContactOffset = 0.01f;

struct BodyProxy;

// What every Bullet object's user pointer points at.
struct ProxyBase {
  bool isBody = false;
  int layer = 0;
  bool reportedPose = false;   // a non-finite transform was logged
  bool reportedState = false;  // a non-finite velocity or step result was logged
  bool boundsKnown = false;    // the broadphase has the box of where it stands now
};

// One collider component in the world. Static solids and every trigger have
// a collision object of their own; the solids of a body are children of its shape.
struct ColliderProxy : ProxyBase {
  uint32_t id = 0;
  Ref<Collider> ref;
  Collider* collider = nullptr;
  BodyProxy* body = nullptr;
  bool trigger = false;
  ShapeKey key;
  unsigned scaleVersion = 0;  // the transform's scale version the key's scale was last found at
  BuiltShape built;
  std::unique_ptr<btCollisionObject> object;
  PhysicMaterial material;  // as last given to the object
  bool inWorld = false;
  unsigned seenVersion = 0;
  unsigned attachVersion = 0, attachGeneration = 0;  // hierarchy version and body generation when its body was last checked
  btTransform localToBody = btTransform::getIdentity();
};

struct BodyProxy : ProxyBase {
  BodyProxy() { isBody = true; }
  uint32_t id = 0;
  Ref<Rigidbody> ref;
  Rigidbody* rb = nullptr;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> placeholder;
  std::vector<ColliderProxy*> solids;      // in the order they joined
  std::vector<ColliderProxy*> childOwner;  // the collider behind each child of the body's shape
  bool dirty = true;                       // rebuild before the next step or query
  bool inWorld = false;
  // The settings the Bullet body was built with, to notice edits.
  bool kinematic = false, gravity = true;
  float mass = 1, drag = 0, angularDrag = 0;
  unsigned seenVersion = 0;
  // The step's start, for sweeps and relative velocities.
  btTransform before = btTransform::getIdentity();
  btVector3 velocityBefore{0, 0, 0};
  btScalar sweepThreshold = 0;  // motion per step beyond which the step is swept
  bool hasSolids() const { return !solids.empty(); }
};

BodyProxy* BodyOf(const ProxyBase* p);
// Solid against solid: at least one dynamic body, not one body, layers meet.
bool SolidsMeet(const ProxyBase* a, const ProxyBase* b);
// A trigger against anything: at least one of them on a body, not one body, layers meet.
bool TriggerMeets(const ColliderProxy* trigger, const ProxyBase* other);
inline ProxyBase* ProxyOf(const btCollisionObject* o) { return static_cast<ProxyBase*>(o->getUserPointer()); }
// The collider behind child `index` of a Bullet object's shape.
ColliderProxy* ColliderAt(ProxyBase* p, int index);

// Each convex piece of a body's shape, where it sits on the body.
template <class F>
void ForEachPiece(btRigidBody& body, F&& fn) {
  btCollisionShape* shape = body.getCollisionShape();
  if (shape->isCompound()) {
    auto* compound = static_cast<btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
      if (compound->getChildShape(i)->isConvex())
        fn(i, static_cast<btConvexShape*>(compound->getChildShape(i)), compound->getChildTransform(i));
  } else if (shape->isConvex()) {
    fn(0, static_cast<btConvexShape*>(shape), btTransform::getIdentity());
  }
}

struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
};

using PairKey = std::pair<uint32_t, uint32_t>;  // lower collider id first

// A contact in the pair's own frame: normal from b towards a.
struct ContactRec {
  btVector3 onA, onB, normal;
};

struct FoundPair {
  ColliderProxy* a = nullptr;
  ColliderProxy* b = nullptr;
  bool trigger = false;
  std::vector<ContactRec> contacts;
};
// Its contacts' room stays for the next pair.
inline void Forget(FoundPair& p) {
  p.a = p.b = nullptr;
  p.contacts.clear();
}

struct KnownPair {
  Ref<Collider> a, b;
};
inline void Forget(KnownPair& p) { p = KnownPair{}; }

// A map that keeps the nodes it empties for its next entries: the pairs of a
// step are found again every step, and would otherwise cost an allocation each.
template <class V>
class PairMap {
 public:
  const std::map<PairKey, V>& entries() const { return map_; }
  bool contains(const PairKey& k) const { return map_.count(k) != 0; }
  // The entry for `k`; a new one holds what Forget left.
  V& operator[](const PairKey& k) {
    auto it = map_.find(k);
    if (it != map_.end()) return it->second;
    if (spare_.empty()) return map_[k];
    auto node = std::move(spare_.back());
    spare_.pop_back();
    node.key() = k;
    return map_.insert(std::move(node)).position->second;
  }
  void clear() {
    while (!map_.empty()) {
      spare_.push_back(map_.extract(map_.begin()));
      Forget(spare_.back().mapped());
    }
  }
  void swap(PairMap& other) {
    map_.swap(other.map_);
    spare_.swap(other.spare_);
  }

 private:
  std::map<PairKey, V> map_;
  std::vector<typename std::map<PairKey, V>::node_type> spare_;
};
using FoundPairs = PairMap<FoundPair>;

enum class EventKind { TriggerExit, TriggerEnter, TriggerStay, CollisionEnter };

struct Event {
  EventKind kind = EventKind::TriggerEnter;
  Ref<Collider> a, b;
  Vector3 velocityA{0}, velocityB{0};
  std::vector<ContactRec> contacts;
};

// An event's place in the delivery order.
struct EventOrder {
  long low, high;
  int kind;
  size_t index;
  bool aFirst;
};

}  // namespace platform::physics

namespace platform {

struct PhysicsWorld::Impl {
  explicit Impl(Scene& s);
  ~Impl();

  // Sync.cpp
  // Before a step Bullet refreshes moving bodies' bounds itself; queries need them now.
  void sync(bool beforeStep = false);
  void dropLeavers();
  void addNewcomers();
  void refreshColliders();
  void refreshBodies(bool beforeStep);
  void removeCollider(physics::ColliderProxy* cp);
  void removeBody(physics::BodyProxy* bp);
  void takeOut(physics::BodyProxy* bp);
  void rebuildBody(physics::BodyProxy* bp);
  void addOwnObject(physics::ColliderProxy* cp);
  void placeCollider(physics::ColliderProxy* cp);
  void refilterAll();
  void teleport(physics::BodyProxy* bp, bool beforeStep);

  // PhysicsWorld.cpp
  void step();
  void pushBodyState(float dt);
  void sweepClamp(physics::BodyProxy* bp);
  void writeBack(physics::BodyProxy* bp);

  // Contacts.cpp
  void collectContacts(physics::FoundPairs& found);
  void collectTriggers(physics::FoundPairs& found);

  // Dispatch.cpp
  void diff(const physics::FoundPairs& found);  // into `events`
  void dispatch();

  Scene& scene;
  physics::PairFilter filter;
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  physics::Broadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  physics::DynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<std::unique_ptr<physics::ColliderProxy>> colliders;  // in the order they joined
  std::vector<physics::ColliderProxy*> riders;  // the triggers on bodies among them, in that order
  std::vector<std::unique_ptr<physics::BodyProxy>> bodies;
  uint32_t nextId = 1;
  unsigned matrixVersion = 0;
  bool dispatching = false;
  // Last step's pairs: solids touching, triggers overlapping.
  physics::PairMap<physics::KnownPair> touching, overlapping;
  // The step's own lists, kept from step to step for their room.
  physics::FoundPairs stepPairs;
  physics::PairMap<physics::KnownPair> nowTouching, nowOverlapping;
  std::vector<physics::Event> events;
  std::vector<physics::EventOrder> order;
  Collision delivered;  // what a collision's start hands its receivers, its contact list kept for its room
};

}  // namespace platform
