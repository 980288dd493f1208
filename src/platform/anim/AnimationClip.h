#pragma once
// A clip: a length, a wrap mode and keyframe tracks that turn (and move) the
// bones of an articulated model. Bones are child objects found by their path
// below the animated object ("Hips/Spine/UpperArm.L"; "" is the object itself).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace platform {

// What a clip does at its end: stop (once), start over (loop) or hold its
// last pose and keep playing (clamp).
enum class WrapMode { Once, Loop, Clamp };

struct RotationKey {
  float t = 0;
  Quaternion rotation{1, 0, 0, 0};  // the bone's local rotation
};
struct PositionKey {
  float t = 0;
  Vector3 position{0};  // the bone's local position
};

// Keys in time order. A bone with no position keys keeps its own offset.
struct BoneTrack {
  std::string bone;
  std::vector<RotationKey> rotation;
  std::vector<PositionKey> position;
};

struct AnimationClip {
  std::string name;
  float length = 1;
  WrapMode wrap = WrapMode::Once;
  std::vector<BoneTrack> tracks;

  // Where in the clip a playing time falls: wrapped for a loop, held at the
  // ends otherwise.
  float LocalTime(float time) const;
};

// What one track's sampling keeps from the last sample: the key that time
// fell on (clips play forward, so the next time mostly falls there again) and
// the turn from that key to the next, worked out once for the pair and not
// again for every sample between them (a keeper is posed every frame).
struct RotationCursor {
  uint32_t key = 0;
  uint32_t aimedFrom = UINT32_MAX;  // the key the terms below start from; none yet
  Quaternion to{1, 0, 0, 0};        // the key after it, on the near side of the sphere
  float angle = 0, sinAngle = 0;
  bool linear = false;  // the keys are so close that a straight blend is used
};

// Interpolated values at clip time t (already wrapped or clamped); false
// when the track has no keys of that kind.
// `hint` / `cursor`, when given, carry what the last sample of this track
// found; the result is the same as without them.
bool SampleRotation(const BoneTrack& track, float t, Quaternion* out, RotationCursor* cursor = nullptr);
bool SamplePosition(const BoneTrack& track, float t, Vector3* out, uint32_t* hint = nullptr);

// A named group of clips read from one file (assets/anim/<id>.json).
struct AnimationClipSet {
  std::string id;
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  std::shared_ptr<const AnimationClip> Find(const std::string& name) const;
};

}  // namespace platform
