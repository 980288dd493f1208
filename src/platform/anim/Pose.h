#pragma once
// Turning clips into bone poses: a clip's tracks bound to the bones below an
// object, then sampled alone or blended by weight.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace platform {

// A clip's tracks matched to bone transforms (a missing bone stays empty and
// its track is skipped).
struct BoundClip {
  std::shared_ptr<const AnimationClip> clip;
  std::vector<Ref<Transform>> bones;  // one per track
  // Per track, what its last samples found (the keys they fell on).
  mutable std::vector<RotationCursor> rotationKey;
  mutable std::vector<uint32_t> positionKey;
  bool bound = false;
};

// The transform at `path` below `root`: names joined by '/', "" is root itself.
Transform* FindBone(Transform* root, std::string_view path);
// Sets the clip and makes room for its bones: a clip is bound on its first
// play, often in the middle of a match, and binding then allocates nothing.
void UseClip(BoundClip& b, std::shared_ptr<const AnimationClip> clip);
void Bind(Transform* root, BoundClip& b);
// Sets the bones to the clip at clip time t.
void ApplyClip(const BoundClip& b, float t);

// Weighted blend of several clips; bones no clip touches keep their pose.
class PoseBlender {
 public:
  void Add(const BoundClip& b, float t, float weight);
  void Apply();

 private:
  struct Accum {
    Transform* bone;
    Quaternion rot{0, 0, 0, 0};
    float rotWeight = 0;
    Vector3 pos{0};
    float posWeight = 0;
  };
  Accum& slot(Transform* bone);
  std::vector<Accum> accum_;
};

}  // namespace platform
