#pragma once
// A blend of a few looping clips driven by named float parameters:
//   base clip at weight 1 - (sum of the others), each blend clip at the value
//   of its parameter (clamped to 0..1). A crowd figure's idle with a bit of
//   warm-up mixed in is {"baseClip": "idle", "blends": [{"clip": "warmup1", "parameter": "warmup1"}]}.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/anim/Animation.h"

namespace platform {

struct AnimatorBlend {
  std::string clip;
  std::string parameter;
  bool operator==(const AnimatorBlend&) const = default;
};

template <>
struct FieldCodec<AnimatorBlend> {
  // {"clip": name, "parameter": name}
  static void read(const nlohmann::json& j, AnimatorBlend& v, LoadContext& ctx);
  static nlohmann::json write(const AnimatorBlend& v) { return {{"clip", v.clip}, {"parameter", v.parameter}}; }
};

class Animator final : public Animated {
 public:
  // Editor fields.
  std::vector<AnimSetRef> clips;  // clip sets
  std::string baseClip;
  std::vector<AnimatorBlend> blends;
  float speed = 1;

  // Parameters are the ones the blends name; any other name is one logged error.
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name) const;
  float Weight(const std::string& clip) const;  // this frame's weight of a clip
  AnimationState* state(const std::string& clip);

  void AdvanceClips(float dt) override;
  void ApplyPose() override;

 private:
  void ensure();
  std::vector<std::unique_ptr<AnimationState>> states_;
  bool loaded_ = false;
  std::map<std::string, float> values_;
  std::set<std::string> reported_;
  PoseBlender blender_;
};

}  // namespace platform
