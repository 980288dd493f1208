#pragma once
// The engine's math: glm types with the engine's conventions.
// Left-handed, y up, +z forward, +x right; yaw 90 faces +x; a positive pitch
// tips the forward axis down. Euler angles are degrees, applied roll (z),
// then pitch (x), then yaw (y).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

// A rectangle: x, y of its corner, width and height.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

namespace Vec3 {
inline const Vector3 zero{0, 0, 0};
inline const Vector3 one{1, 1, 1};
inline const Vector3 up{0, 1, 0};
inline const Vector3 forward{0, 0, 1};
inline const Vector3 right{1, 0, 0};
}  // namespace Vec3

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

inline float Magnitude(Vector3 v) { return glm::length(v); }
inline float Distance(Vector3 a, Vector3 b) { return glm::length(a - b); }  // asked in every AI loop
Vector3 Normalized(Vector3 v);  // zero stays zero
float Angle(Vector3 from, Vector3 to);  // degrees, 0..180
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
Vector3 Lerp(Vector3 a, Vector3 b, float t);  // t clamped to [0, 1]
float Clamp(float v, float lo, float hi);
float Clamp01(float v);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);    // t mod length, in [0, length)
float DeltaAngle(float from, float to);  // shortest signed difference, degrees

Quaternion Identity();
Quaternion Euler(float x, float y, float z);
Quaternion Euler(Vector3 degrees);
Vector3 ToEuler(Quaternion q);  // each angle in [0, 360)
Quaternion AngleAxis(float degrees, Vector3 axis);
// The rotation whose forward is `forward` and up as near `up` as it can be;
// a zero forward gives identity (callers that must keep a rotation check first).
Quaternion LookRotation(Vector3 forward, Vector3 up = Vec3::up);
Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
float Angle(Quaternion a, Quaternion b);  // degrees
Quaternion Normalized(Quaternion q);
Vector3 Rotate(Quaternion q, Vector3 v);

}  // namespace platform
