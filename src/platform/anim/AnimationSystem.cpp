/*
 * Moves the clips of each active Animated on by dt, then writes its pose if posing is on or the
 * component has alwaysAnimate set; clip times therefore advance the same with posing off.
 */
#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animation.h"
#include "platform/core/Runtime.h"

namespace platform::AnimationSystem {
namespace {
bool gPosing = false;
}

void Advance(float dt) {
  static std::vector<Animated*> animated;  // kept: a frame allocates nothing
  Runtime::Get().scene().FindObjectsOfType(animated);
  for (Animated* a : animated) {
    if (!a->isActiveAndEnabled()) continue;
    Scene::EnsureStarted(*a);
    a->AdvanceClips(dt);
    if (gPosing || a->alwaysAnimate) a->ApplyPose();
  }
}

void SetPosing(bool on) { gPosing = on; }
bool posing() { return gPosing; }

}  // namespace platform::AnimationSystem
