#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

namespace platform {

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// A dynamic (or kinematic) body simulated by the physics world. Its transform
// and the body stay in step both ways: a script that moves the transform
// moves the body.
class Rigidbody : public Component {
 public:
  float mass = 1;
  float drag = 0;
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;

  Vector3 velocity() const;
  void setVelocity(Vector3 v);
  Vector3 angularVelocity() const;
  void setAngularVelocity(Vector3 w);
  void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
  Vector3 position() const;
  Quaternion rotation() const;
};

}  // namespace platform
