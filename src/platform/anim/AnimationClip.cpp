#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace platform {
namespace {
// Index of the last key at or before t (keys sorted by t), and the blend
// factor toward the next one. The hinted key is taken when it is that key.
template <class Key>
size_t Bracket(const std::vector<Key>& keys, float t, float* f, uint32_t* hint) {
  size_t i;
  if (hint && *hint < keys.size() && keys[*hint].t <= t && (*hint + 1 == keys.size() || t < keys[*hint + 1].t)) {
    i = *hint;
  } else {
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.t; });
    if (it == keys.begin()) {
      *f = 0;
      return 0;
    }
    i = static_cast<size_t>(it - keys.begin()) - 1;
    if (hint) *hint = static_cast<uint32_t>(i);
  }
  if (i + 1 >= keys.size()) {
    *f = 0;
    return i;
  }
  float span = keys[i + 1].t - keys[i].t;
  *f = span > 0 ? (t - keys[i].t) / span : 1;
  return i;
}

// glm::slerp's terms that depend only on the two keys, in its own steps, so
// that a blend from them comes out bit for bit as its own.
void Aim(RotationCursor& c, Quaternion x, Quaternion y) {
  c.to = y;
  float cosTheta = glm::dot(x, y);
  if (cosTheta < 0) {
    c.to = -y;
    cosTheta = -cosTheta;
  }
  c.linear = cosTheta > 1 - glm::epsilon<float>();
  c.angle = c.linear ? 0 : glm::acos(cosTheta);
  c.sinAngle = c.linear ? 0 : glm::sin(c.angle);
}

Quaternion Blend(const RotationCursor& c, Quaternion x, float a) {
  const Quaternion& z = c.to;
  if (c.linear) return Quaternion(glm::mix(x.w, z.w, a), glm::mix(x.x, z.x, a), glm::mix(x.y, z.y, a), glm::mix(x.z, z.z, a));
  return (glm::sin((1 - a) * c.angle) * x + glm::sin(a * c.angle) * z) / c.sinAngle;
}
}  // namespace

float AnimationClip::LocalTime(float time) const {
  if (length <= 0) return 0;
  if (wrap == WrapMode::Loop) return Repeat(time, length);
  return Clamp(time, 0, length);
}

bool SampleRotation(const BoneTrack& track, float t, Quaternion* out, RotationCursor* cursor) {
  const auto& k = track.rotation;
  if (k.empty()) return false;
  float f;
  if (!cursor) {
    size_t i = Bracket(k, t, &f, nullptr);
    *out = f <= 0 || i + 1 >= k.size() ? k[i].rotation : glm::slerp(k[i].rotation, k[i + 1].rotation, f);
    return true;
  }
  size_t i = cursor->key;
  // Most samples fall between the same two keys as the last one: settled
  // here, with no call, the same way Bracket settles it.
  if (i + 1 < k.size() && k[i].t <= t && t < k[i + 1].t) {
    const float span = k[i + 1].t - k[i].t;
    f = (t - k[i].t) / span;  // t < the next key's time: the span is above 0
  } else {
    i = Bracket(k, t, &f, &cursor->key);
  }
  if (f <= 0 || i + 1 >= k.size()) {
    *out = k[i].rotation;
    return true;
  }
  if (cursor->aimedFrom != i) {
    cursor->aimedFrom = static_cast<uint32_t>(i);
    Aim(*cursor, k[i].rotation, k[i + 1].rotation);
  }
  *out = Blend(*cursor, k[i].rotation, f);
  return true;
}

bool SamplePosition(const BoneTrack& track, float t, Vector3* out, uint32_t* hint) {
  const auto& k = track.position;
  if (k.empty()) return false;
  float f;
  size_t i = Bracket(k, t, &f, hint);
  *out = f <= 0 || i + 1 >= k.size() ? k[i].position : glm::mix(k[i].position, k[i + 1].position, f);
  return true;
}

std::shared_ptr<const AnimationClip> AnimationClipSet::Find(const std::string& name) const {
  for (auto& c : clips)
    if (c->name == name) return c;
  return nullptr;
}

}  // namespace platform
