#pragma once
// Engine math to Bullet and back. Both use the same numeric conventions
// (the engine's left-handedness is only how the axes are drawn), so the
// components copy over unchanged.
#include <LinearMath/btTransform.h>

#include <cmath>

#include "platform/math/Math.h"

namespace platform::physics {

inline btVector3 ToBt(Vector3 v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBt(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(Vector3 p, Quaternion q) { return btTransform(ToBt(q), ToBt(p)); }

inline bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(Quaternion q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
inline bool Finite(const btVector3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }
// A rotation matrix is finite exactly when its quaternion is; reading the
// matrix spares working the quaternion out. x - x is 0 for every finite x
// and not a number otherwise, which the sum carries: no branch per value
// (asked at every placement of a collider).
inline bool Finite(const btTransform& t) {
  const btMatrix3x3& b = t.getBasis();
  const btVector3& o = t.getOrigin();
  btScalar zero = 0;
  for (const btVector3* v : {&b[0], &b[1], &b[2], &o}) zero += (v->x() - v->x()) + (v->y() - v->y()) + (v->z() - v->z());
  return zero == 0;
}

}  // namespace platform::physics
