/*
 * Plays several clips at once and mixes them by weights taken from named parameters. ensure()
 * builds the states and parameter values on first use, from SetFloat or AdvanceClips, whichever
 * comes first. After that SetFloat only stores a value, AdvanceClips moves every state's time, and
 * ApplyPose asks Weight for each state's share and passes it to the PoseBlender.
 */
#include "platform/anim/Animator.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace platform {

REGISTER_COMPONENT(Animator) {
  r.field("clips", &Animator::clips)
      .field("baseClip", &Animator::baseClip)
      .field("blends", &Animator::blends)
      .field("speed", &Animator::speed);
}

void FieldCodec<AnimatorBlend>::read(const nlohmann::json& j, AnimatorBlend& v, LoadContext&) {
  if (!j.is_object()) throw FieldError("expected {\"clip\": name, \"parameter\": name}, got " + j.dump());
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it->is_string()) throw FieldError(it.key() + ": expected a name, got " + it->dump());
    if (it.key() == "clip") v.clip = it->get<std::string>();
    else if (it.key() == "parameter") v.parameter = it->get<std::string>();
    else throw FieldError("unknown key \"" + it.key() + "\"");
  }
  // Catches absent and empty names alike.
  if (v.clip.empty() || v.parameter.empty()) throw FieldError("a blend needs both \"clip\" and \"parameter\"");
}

void Animator::ensure() {
  if (loaded_) return;
  // Set before the work, so a missing clip is logged once and not every frame. Later changes to
  // the clip or blend fields are not picked up.
  loaded_ = true;
  std::vector<std::string> wanted;
  if (!baseClip.empty()) wanted.push_back(baseClip);
  for (auto& b : blends) wanted.push_back(b.clip);
  for (const std::string& name : wanted) {
    // A clip named twice gets one state. Weight already sums all its entries, so a second state
    // would count them again.
    if (state(name)) continue;
    std::shared_ptr<const AnimationClip> found;
    for (auto& ref : clips)
      if (auto set = AnimationClips::Get(ref.id))
        if ((found = set->Find(name))) break;
    if (!found) {
      Debug::LogError("Animator on \"" + gameObject()->name + "\": no clip \"" + name + "\"");
      continue;
    }
    auto s = std::make_unique<AnimationState>();
    UseClip(s->bound_, found);
    s->wrapMode = found->wrap;
    s->playing_ = true;
    states_.push_back(std::move(s));
  }
  // Blends that share a parameter share one value. All start at 0, which leaves the base clip
  // alone at full weight.
  for (auto& b : blends) values_.emplace(b.parameter, 0.0f);
}

AnimationState* Animator::state(const std::string& clip) {
  for (auto& s : states_)
    if (s->name() == clip) return s.get();
  return nullptr;
}

void Animator::SetFloat(const std::string& name, float value) {
  ensure();
  auto it = values_.find(name);
  if (it == values_.end()) {
    if (reported_.insert(name).second)
      Debug::LogError("Animator on \"" + gameObject()->name + "\": no parameter \"" + name + "\"");
    return;
  }
  it->second = value;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? 0 : it->second;
}

// With one blend at 0.3 the base clip gets 0.7. With two at 0.8 and 0.6 the base gets 0, not -0.4,
// and the total of 1.4 is evened out by PoseBlender::Apply.
float Animator::Weight(const std::string& clip) const {
  float others = 0, mine = 0;
  for (auto& b : blends) {
    float w = Clamp01(GetFloat(b.parameter));
    others += w;
    if (b.clip == clip) mine += w;
  }
  if (clip == baseClip) mine += std::max(0.0f, 1 - others);
  return mine;
}

void Animator::AdvanceClips(float dt) {
  ensure();
  for (auto& s : states_) {
    // A held state sits out one advance, whatever dt is, and then runs on.
    if (s->held_) {
      s->held_ = false;
      continue;
    }
    s->time_ += dt * speed * s->speed;
    // A looping state's time is not limited here and may run past the length.
    if (s->wrapMode != WrapMode::Loop) s->time_ = Clamp(s->time_, 0, s->length());
  }
}

void Animator::ApplyPose() {
  for (auto& s : states_) {
    float w = Weight(s->name());
    if (w <= 0) continue;
    // Bones are looked up when a clip first has weight, so a clip that never gets any costs no
    // search.
    if (!s->bound_.bound) Bind(transform(), s->bound_);
    blender_.Add(s->bound_, s->clipTime(), w);
  }
  blender_.Apply();
}

}  // namespace platform
