/*
 * Keeps one section's mesh instances in step with the crowd clip. Start rebuilds the crowd layout
 * for the current sides and keeps the figures of the named section; Place turns that list into
 * instances, once from Start and then from LateUpdate while the animation system is posing. Only
 * the position of the "Body" bone is sampled, so a figure shifts as a whole.
 */
#include "content/CrowdSection.h"

#include "platform/anim/AnimationSystem.h"

#include "content/ArtCatalog.h"
#include "content/Clips.h"
#include "platform/anim/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/render/MeshRenderer.h"

namespace content {
namespace {
// The first "Body" track that yields a position wins; with none, the offset is zero.
platform::Vector3 BodyOffset(const platform::AnimationState& s, float t) {
  for (const platform::BoneTrack& tr : s.clip().tracks)
    if (tr.bone == "Body") {
      platform::Vector3 p{0};
      if (platform::SamplePosition(tr, s.clip().LocalTime(t), &p)) return p;
    }
  return platform::Vector3{0};
}
}  // namespace

void CrowdSection::Start() {
  MatchSides sides = CurrentSides();
  for (CrowdSectionPlan& s : BuildCrowd({sides.homeTeam().kit.shirt, sides.awayTeam().kit.shirt}))
    if (s.name == section) figures_ = std::move(s.figures);
  if (figures_.empty()) platform::Debug::LogError("CrowdSection on \"" + gameObject()->name + "\": no section \"" + section + "\"");
  // Far figures drawn plainer.
  if (auto* r = GetComponent<platform::InstancedMeshRenderer>()) {
    r->farMesh.id = MeshIds::CrowdFigureFar;
    r->farDistance = kCrowdFarDistance;
  }
  Place();
}

void CrowdSection::LateUpdate() {
  // The figures only move for the eye: nothing to place when nothing draws.
  if (platform::AnimationSystem::posing()) Place();
}

void CrowdSection::Place() {
  auto* r = GetComponent<platform::InstancedMeshRenderer>();
  if (!r) return;
  auto* anim = GetComponent<platform::Animation>();
  // With no crowd clip playing this stays null and the figures rest on their own offsets; if
  // several play, the last in CrowdClips order wins.
  platform::AnimationState* playing = nullptr;
  if (anim)
    for (const std::string& n : CrowdClips())
      if (anim->IsPlaying(n)) playing = anim->state(n);
  std::vector<platform::MeshInstance>& out = r->EditInstances();
  out.resize(figures_.size());
  for (size_t i = 0; i < figures_.size(); ++i) {
    const CrowdFigure& f = figures_[i];
    platform::Vector3 bob{0};
    // Each figure runs a little ahead or behind, so the section ripples.
    if (playing) bob = BodyOffset(*playing, playing->time() + f.phase * 0.6f);
    // The bob follows the figure's size: at scale 0.9 a clip offset of 0.1 moves it by 0.09.
    out[i].position = f.offset + bob * f.scale;
    out[i].rotation = platform::Euler(0, f.yaw, 0);
    out[i].scale = platform::Vector3(f.scale);
    out[i].color = f.tint;
  }
}

REGISTER_COMPONENT(CrowdSection) { r.field("section", &CrowdSection::section); }

}  // namespace content
