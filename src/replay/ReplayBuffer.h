#pragma once
// The last seconds of play as a ring of timed samples, each holding one pose
// per tracked object (the ball, every player). Its storage is made once, so a
// match of any length keeps the same memory and a frame's recording allocates
// nothing; the oldest sample is overwritten by the newest.
#include <cstddef>
#include <vector>

#include "platform/math/Math.h"

namespace replay {

// One object at one moment: where it stood and the clip its bones showed.
struct ObjectPose {
  platform::Vector3 position{0};
  platform::Quaternion rotation{1, 0, 0, 0};
  int clip = -1;  // an index among the object's clips; -1 when none was shown
  float clipTime = 0;
};

class ReplayBuffer {
 public:
  // Room for `samples` moments of `objects` poses each; drops what it held.
  void Allocate(size_t objects, size_t samples);
  void Clear() { count_ = 0; }

  // The poses of a new sample at `time` (later than the last), to be filled
  // in; the oldest is overwritten once the ring is full.
  ObjectPose* Push(float time);

  size_t size() const { return count_; }
  size_t capacity() const { return times_.size(); }
  size_t objects() const { return objects_; }
  bool empty() const { return count_ == 0; }
  float oldest() const { return time(0); }
  float newest() const { return time(count_ - 1); }

  // Object `object` at `time` (clamped to what is held): position and
  // rotation between the two samples around it, the clip of the nearer one.
  ObjectPose At(float time, size_t object) const;

 private:
  float time(size_t i) const { return times_[slot(i)]; }  // i-th oldest
  size_t slot(size_t i) const { return (head_ + i) % times_.size(); }
  const ObjectPose& pose(size_t i, size_t object) const { return poses_[slot(i) * objects_ + object]; }

  size_t objects_ = 0;
  size_t head_ = 0;  // the oldest sample's slot
  size_t count_ = 0;
  std::vector<float> times_;
  std::vector<ObjectPose> poses_;  // slot-major
};

}  // namespace replay
