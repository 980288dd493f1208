/*
 * Stores timed samples in a fixed ring and blends poses between them. Allocate must come before
 * Push, and times must rise, since At searches by halving.
 */
#include "replay/ReplayBuffer.h"

#include <algorithm>

namespace replay {

void ReplayBuffer::Allocate(size_t objects, size_t samples) {
  objects_ = objects;
  times_.assign(samples, 0);
  poses_.assign(objects * samples, ObjectPose{});
  head_ = count_ = 0;
}

// A reused slot keeps its old poses until the caller overwrites them. With three full slots and
// head 0, slot 0 is reused and head becomes 1.
ObjectPose* ReplayBuffer::Push(float t) {
  if (times_.empty()) return nullptr;
  size_t s;
  if (count_ < times_.size()) {
    s = slot(count_++);
  } else {
    s = head_;
    head_ = (head_ + 1) % times_.size();
  }
  times_[s] = t;
  return &poses_[s * objects_];
}

ObjectPose ReplayBuffer::At(float t, size_t object) const {
  if (count_ == 0 || object >= objects_) return {};
  if (t <= oldest()) return pose(0, object);
  if (t >= newest()) return pose(count_ - 1, object);
  // The first sample after t, by halving: the times rise along the ring.
  size_t lo = 0, hi = count_ - 1;
  while (hi - lo > 1) {
    size_t mid = (lo + hi) / 2;
    (time(mid) <= t ? lo : hi) = mid;
  }
  const ObjectPose& a = pose(lo, object);
  const ObjectPose& b = pose(hi, object);
  const float span = time(hi) - time(lo);
  // For samples at 2.00 and 2.01, t = 2.004 gives f = 0.4: the earlier clip.
  const float f = span > 0 ? std::clamp((t - time(lo)) / span, 0.0f, 1.0f) : 0.0f;
  ObjectPose out = f < 0.5f ? a : b;
  out.position = a.position + (b.position - a.position) * f;
  out.rotation = platform::Slerp(a.rotation, b.rotation, f);
  return out;
}

}  // namespace replay
