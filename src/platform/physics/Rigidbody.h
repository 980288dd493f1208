#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

// Force and Acceleration act over the next fixed step; Impulse and
// VelocityChange change the velocity at once (Impulse divided by the mass).
enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// A dynamic (or kinematic) body simulated by the physics world. Its transform
// and the body stay in step both ways: a script that moves the transform
// moves the body (a teleport: no velocity comes of it). A kinematic body is
// moved only by scripts and pushes dynamic ones.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1;
  float drag = 0;  // each step velocity *= max(0, 1 - drag * dt)
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;

  // Velocities in units and radians per second. Values that are not finite
  // (from a script or a force) are refused with one logged error per body.
  Vector3 velocity() const { return velocity_; }
  void setVelocity(Vector3 v);
  Vector3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(Vector3 w);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  Vector3 position() const;
  Quaternion rotation() const;

  // Every rigid body alive, in creation order.
  static const std::vector<Rigidbody*>& All();
  // The stored velocities, for the editor fields (scene start values, the dump).
  static Vector3 Rigidbody::*VelocityMember() { return &Rigidbody::velocity_; }
  static Vector3 Rigidbody::*AngularVelocityMember() { return &Rigidbody::angularVelocity_; }

 private:
  friend struct PhysicsAccess;
  // Bumped whenever a body is made or destroyed.
  static unsigned generation();
  // The world holding this body, and its entry there.
  const void* physicsWorld_ = nullptr;
  void* physicsEntry_ = nullptr;
  float usableMass();
  void reportBadInput(const std::string& what);
  Vector3 velocity_{0};
  Vector3 angularVelocity_{0};
  Vector3 pendingAcceleration_{0};  // Force and Acceleration modes, spent by the next step
  bool reportedBadInput_ = false;
};

}  // namespace platform
