#include "platform/math/Math.h"

#include <algorithm>
#include <cmath>

namespace platform {

Vector3 Normalized(Vector3 v) {
  float m = glm::length(v);
  return m > 1e-5f ? v / m : Vector3(0);
}
float Angle(Vector3 from, Vector3 to) {
  float d = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (d < 1e-15f) return 0;
  return std::acos(Clamp(glm::dot(from, to) / d, -1, 1)) * kRad2Deg;
}
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
  Vector3 d = target - current;
  float m = glm::length(d);
  if (m <= maxDelta || m == 0) return target;
  return current + d / m * maxDelta;
}
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * Clamp01(t); }
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Clamp01(float v) { return Clamp(v, 0, 1); }
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
float Repeat(float t, float length) {
  float r = t - std::floor(t / length) * length;
  return r >= length ? 0 : r;
}
float DeltaAngle(float from, float to) {
  float d = Repeat(to - from, 360);
  return d > 180 ? d - 360 : d;
}

Quaternion Identity() { return Quaternion(1, 0, 0, 0); }

Quaternion Euler(float x, float y, float z) {
  Quaternion qx = glm::angleAxis(x * kDeg2Rad, Vector3(1, 0, 0));
  Quaternion qy = glm::angleAxis(y * kDeg2Rad, Vector3(0, 1, 0));
  Quaternion qz = glm::angleAxis(z * kDeg2Rad, Vector3(0, 0, 1));
  return qy * qx * qz;  // roll first, then pitch, then yaw
}
Quaternion Euler(Vector3 d) { return Euler(d.x, d.y, d.z); }

static float Wrap360(float deg) {
  float r = Repeat(deg, 360);
  // Rounding can land a hair below 360 or give -0.
  if (r > 359.9999f || r < 1e-6f) r = 0;
  return r;
}

Vector3 ToEuler(Quaternion q) {
  q = glm::normalize(q);
  Vector3 f = q * Vector3(0, 0, 1);
  Vector3 r = q * Vector3(1, 0, 0);
  Vector3 u = q * Vector3(0, 1, 0);
  float x = std::asin(Clamp(-f.y, -1, 1));
  float y, z;
  // Roll and yaw stay apart until the forward axis is within a few hundredths
  // of a degree of vertical (float keeps them exact that far).
  if (std::sqrt(f.x * f.x + f.z * f.z) > 1e-3f) {
    y = std::atan2(f.x, f.z);
    z = std::atan2(r.y, u.y);
  } else {
    // Looking straight up or down: put all of the turn into yaw.
    z = 0;
    y = std::atan2(-r.z, r.x);
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = Normalized(axis);
  if (glm::length(n) == 0) return Identity();
  return glm::angleAxis(degrees * kDeg2Rad, n);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = Normalized(forward);
  if (glm::length(f) == 0) return Identity();
  Vector3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Forward parallel to up: any right axis will do; keep it stable.
    r = glm::cross(Vector3(0, 0, 1), f);
    if (glm::length(r) < 1e-6f) r = Vector3(1, 0, 0);
  }
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

float Angle(Quaternion a, Quaternion b) {
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  return 2.0f * std::acos(std::min(d, 1.0f)) * kRad2Deg;
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0) return to;
  return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Normalized(Quaternion q) {
  float l = glm::length(q);
  return l > 1e-8f ? q / l : Identity();
}
Vector3 Rotate(Quaternion q, Vector3 v) { return q * v; }

}  // namespace platform
