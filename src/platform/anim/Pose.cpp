/*
 * Matches a clip's tracks to transforms and writes sampled values into them. UseClip and then Bind
 * must come before sampling, as both ApplyClip and PoseBlender pair tracks and bones by index.
 * ApplyClip sets the bones directly from one clip, while PoseBlender gathers weighted sums over
 * several Add calls and writes each bone once in Apply.
 */
#include "platform/anim/Pose.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace platform {

// Goes down one name at a time and takes the first child that matches. Empty names are skipped, so
// "Hips//Spine" equals "Hips/Spine"; a name not found gives null.
Transform* FindBone(Transform* root, std::string_view path) {
  Transform* at = root;
  size_t start = 0;
  while (at && start < path.size()) {
    size_t slash = path.find('/', start);
    std::string_view name = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (!name.empty()) {
      Transform* child = nullptr;
      for (Transform* c : at->children())
        if (c->gameObject()->name == name) {
          child = c;
          break;
        }
      at = child;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return at;
}

void UseClip(BoundClip& b, std::shared_ptr<const AnimationClip> clip) {
  b.clip = std::move(clip);
  const size_t tracks = b.clip ? b.clip->tracks.size() : 0;
  b.bones.reserve(tracks);
  b.rotationKey.reserve(tracks);
  b.positionKey.reserve(tracks);
}

void Bind(Transform* root, BoundClip& b) {
  b.bones.clear();
  // A bone that is not found still takes a place in the list, which keeps bones[i] in step with
  // tracks[i].
  for (const BoneTrack& track : b.clip->tracks) b.bones.emplace_back(FindBone(root, track.bone));
  // The remembered keys are positions in a particular track's key list, so they start over with
  // each binding.
  b.rotationKey.assign(b.bones.size(), RotationCursor{});
  b.positionKey.assign(b.bones.size(), 0);
  b.bound = true;
}

void ApplyClip(const BoundClip& b, float t) {
  const auto& tracks = b.clip->tracks;
  // Bounds worked out once: a keeper is posed every frame, a track at a time.
  const size_t n = std::min(tracks.size(), b.bones.size());
  // A track beyond the remembered keys is sampled without them, which gives the same value by a
  // search.
  const size_t hinted = std::min(b.rotationKey.size(), b.positionKey.size());
  for (size_t i = 0; i < n; ++i) {
    Transform* bone = b.bones[i].get();
    if (!bone) continue;
    const BoneTrack& track = tracks[i];
    Quaternion q;
    if (!track.rotation.empty() && SampleRotation(track, t, &q, i < hinted ? &b.rotationKey[i] : nullptr))
      bone->setLocalRotation(q);
    Vector3 p;
    if (!track.position.empty() && SamplePosition(track, t, &p, i < hinted ? &b.positionKey[i] : nullptr))
      bone->setLocalPosition(p);
  }
}

// The reference holds only until the next call, which may grow the vector. The bone pointers are
// plain ones, so the bones must outlive the time from Add to Apply.
PoseBlender::Accum& PoseBlender::slot(Transform* bone) {
  for (auto& a : accum_)
    if (a.bone == bone) return a;
  accum_.push_back(Accum{bone});
  return accum_.back();
}

void PoseBlender::Add(const BoundClip& b, float t, float weight) {
  if (weight <= 0) return;
  const auto& tracks = b.clip->tracks;
  for (size_t i = 0; i < tracks.size() && i < b.bones.size(); ++i) {
    Transform* bone = b.bones[i].get();
    if (!bone) continue;
    Accum& a = slot(bone);
    Quaternion q;
    if (SampleRotation(tracks[i], t, &q)) {
      // q and -q are the same turn: add on the side of what is there already.
      if (a.rotWeight > 0 && glm::dot(a.rot, q) < 0) q = -q;
      // The sum is not a unit quaternion; Apply normalizes it.
      a.rot += q * weight;
      a.rotWeight += weight;
    }
    Vector3 p;
    if (SamplePosition(tracks[i], t, &p)) {
      a.pos += p * weight;
      a.posWeight += weight;
    }
  }
}

void PoseBlender::Apply() {
  for (auto& a : accum_) {
    // Normalizing makes the weights relative. Turns that cancel out leave a sum near zero with no
    // direction, and the bone then keeps its rotation.
    if (a.rotWeight > 0 && glm::length(a.rot) > 1e-6f) a.bone->setLocalRotation(glm::normalize(a.rot));
    // Dividing by the total does the same for positions: x = 4 and x = 0, each at weight 0.25, sum
    // to 1, and 1 / 0.5 gives 2.
    if (a.posWeight > 0) a.bone->setLocalPosition(a.pos / a.posWeight);
  }
  // The next blend must start from empty sums; the vector keeps its memory for it.
  accum_.clear();
}

}  // namespace platform
