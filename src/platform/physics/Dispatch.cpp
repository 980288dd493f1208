// Turning the step's pairs into enter, stay and exit calls, delivered after
// the step in scene order.
#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/detail/BulletMath.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform {
using namespace physics;

namespace {
Event MakeEvent(EventKind kind, const KnownPair& pair) {
  Event ev;
  ev.kind = kind;
  ev.a = pair.a;
  ev.b = pair.b;
  return ev;
}

Vector3 VelocityOf(const ColliderProxy* cp) { return cp->body ? FromBt(cp->body->velocityBefore) : Vector3(0); }

// Calls `fn` on every component of `go`, enabled or not, as long as the
// object stays active; enabled components start first.
template <class F>
void SendTo(GameObject* go, const Ref<Collider>& other, F&& fn) {
  Ref<GameObject> alive(go);
  size_t count = go->components().size();
  for (size_t i = 0; i < count; ++i) {
    if (!alive || !go->activeInHierarchy() || !other || i >= go->components().size()) return;
    Component* c = go->components()[i].get();
    Ref<Component> component(c);
    if (c->isActiveAndEnabled()) Scene::EnsureStarted(*c);
    if (!component || !alive || !go->activeInHierarchy() || !other) return;
    fn(*c);
  }
}

void FillCollision(const Event& ev, bool toA, Collision& col) {
  Collider* self = (toA ? ev.a : ev.b).get();
  Collider* other = (toA ? ev.b : ev.a).get();
  col.collider = other;
  col.gameObject = other->gameObject();
  col.rigidbody = other->attachedRigidbody();
  col.relativeVelocity = toA ? ev.velocityB - ev.velocityA : ev.velocityA - ev.velocityB;
  col.contacts.clear();
  for (const ContactRec& rec : ev.contacts) {
    ContactPoint p;
    p.point = FromBt((rec.onA + rec.onB) * btScalar(0.5));
    p.normal = FromBt(toA ? rec.normal : -rec.normal);
    p.thisCollider = self;
    p.otherCollider = other;
    col.contacts.push_back(p);
  }
}

// One side of an event: the collider's object, and its body's object when that is another.
void Deliver(const Event& ev, bool toA, Collision& col) {
  Collider* self = (toA ? ev.a : ev.b).get();
  const Ref<Collider>& otherRef = toA ? ev.b : ev.a;
  if (!self || !otherRef) return;
  GameObject* receivers[2] = {self->gameObject(), nullptr};
  if (Rigidbody* rb = self->attachedRigidbody(); rb && rb->gameObject() != receivers[0])
    receivers[1] = rb->gameObject();
  if (ev.kind == EventKind::CollisionEnter) FillCollision(ev, toA, col);
  for (GameObject* go : receivers) {
    if (!go) continue;
    SendTo(go, otherRef, [&](Component& c) {
      Collider& other = *otherRef.get();
      switch (ev.kind) {
        case EventKind::TriggerEnter:
          c.OnTriggerEnter(other);
          break;
        case EventKind::TriggerStay:
          c.OnTriggerStay(other);
          break;
        case EventKind::TriggerExit:
          c.OnTriggerExit(other);
          break;
        case EventKind::CollisionEnter:
          c.OnCollisionEnter(col);
          break;
      }
    });
  }
}
}  // namespace

void PhysicsWorld::Impl::diff(const FoundPairs& found) {
  events.clear();
  nowTouching.clear();
  nowOverlapping.clear();
  for (auto& [key, pair] : found.entries()) {
    KnownPair known{pair.a->ref, pair.b->ref};
    if (pair.trigger) {
      nowOverlapping[key] = known;
      events.push_back(MakeEvent(overlapping.contains(key) ? EventKind::TriggerStay : EventKind::TriggerEnter, known));
    } else {
      nowTouching[key] = known;
      if (touching.contains(key)) continue;
      Event& ev = events.emplace_back(MakeEvent(EventKind::CollisionEnter, known));
      ev.velocityA = VelocityOf(pair.a);
      ev.velocityB = VelocityOf(pair.b);
      ev.contacts = pair.contacts;
    }
  }
  // Pairs gone since the last step, including colliders that left the world.
  for (auto& [key, known] : overlapping.entries())
    if (!nowOverlapping.contains(key)) events.push_back(MakeEvent(EventKind::TriggerExit, known));
  touching.swap(nowTouching);
  overlapping.swap(nowOverlapping);
}

void PhysicsWorld::Impl::dispatch() {
  if (events.empty()) return;
  const long n = static_cast<long>(scene.objects().size());
  auto orderOf = [&](const Collider* c) {
    const GameObject* go = c->gameObject();
    long index = scene.indexOf(go);
    long slot = 0;
    const auto& comps = go->components();
    while (slot < static_cast<long>(comps.size()) && comps[slot].get() != c) ++slot;
    return (index < 0 ? n : index) * 4096 + slot;
  };
  order.clear();
  for (size_t i = 0; i < events.size(); ++i) {
    const Collider* a = events[i].a.get();
    const Collider* b = events[i].b.get();
    if (!a || !b) continue;  // a destroyed collider has nobody to tell
    long oa = orderOf(a), ob = orderOf(b);
    order.push_back({std::min(oa, ob), std::max(oa, ob), static_cast<int>(events[i].kind), i, oa <= ob});
  }
  std::sort(order.begin(), order.end(), [](const EventOrder& x, const EventOrder& y) {
    return std::tie(x.low, x.high, x.kind, x.index) < std::tie(y.low, y.high, y.kind, y.index);
  });
  // Changes the callbacks make (deactivations, destroys, new objects) reach
  // the world at the next step's sync, never during this loop.
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{dispatching};
  dispatching = true;
  for (const EventOrder& item : order) {
    Deliver(events[item.index], item.aFirst, delivered);
    Deliver(events[item.index], !item.aFirst, delivered);
  }
}

}  // namespace platform
