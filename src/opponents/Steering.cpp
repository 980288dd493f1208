/*
 * Turns directions and points into rotations and steers a transform toward them, returning the
 * current turn when a vector is too short to give one.
 */
#include "opponents/Steering.h"

#include "platform/core/Time.h"

using platform::Quaternion;
using platform::Vector3;

namespace steering {

namespace {
constexpr float kTurnRate = 100;
}

Quaternion LookAlong(Vector3 direction, Quaternion current) {
  if (glm::dot(direction, direction) < 1e-12f) return current;
  return platform::LookRotation(direction);
}

Quaternion HeadingTo(Vector3 from, Vector3 to, Quaternion current) {
  // With both points equal, q starts as `current`, and its tilt is still dropped.
  Quaternion q = LookAlong(to - from, current);
  q.x = 0;
  q.z = 0;
  float n = glm::length(q);
  if (n < 1e-6f) return current;
  return q / n;
}

void TurnToward(platform::Transform& t, Quaternion target) {
  t.setRotation(platform::Slerp(t.rotation(), target, platform::Time::deltaTime() * kTurnRate));
}

}  // namespace steering
