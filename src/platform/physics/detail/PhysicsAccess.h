#pragma once
// The physics world's way into the components' stored state.
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

struct PhysicsAccess {
  // Which world holds the component, and the world's entry for it.
  template <class C>
  static void* entry(const C& c, const void* world) {
    return c.physicsWorld_ == world ? c.physicsEntry_ : nullptr;
  }
  template <class C>
  static void setEntry(C& c, const void* world, void* entry) {
    c.physicsWorld_ = entry ? world : nullptr;
    c.physicsEntry_ = entry;
  }
  static unsigned bodyGeneration() { return Rigidbody::generation(); }

  static Vector3& velocity(Rigidbody& rb) { return rb.velocity_; }
  static Vector3& angularVelocity(Rigidbody& rb) { return rb.angularVelocity_; }
  static Vector3 takeAcceleration(Rigidbody& rb) {
    Vector3 a = rb.pendingAcceleration_;
    rb.pendingAcceleration_ = Vector3(0);
    return a;
  }
  static float mass(Rigidbody& rb) { return rb.usableMass(); }
  static void report(Rigidbody& rb, const std::string& what) { rb.reportBadInput(what); }
};

}  // namespace platform
