#include "platform/anim/AnimationSystem.h"

#include "platform/anim/Animation.h"
#include "platform/core/Runtime.h"

namespace platform::AnimationSystem {
namespace {
bool gPosing = false;
}

void Advance(float dt) {
  Runtime::Get().scene().forEachLive([dt](Component& c) {
    auto* a = dynamic_cast<Animated*>(&c);
    if (!a) return;
    a->AdvanceClips(dt);
    if (gPosing) a->ApplyPose();
  });
}

void SetPosing(bool on) { gPosing = on; }
bool posing() { return gPosing; }

}  // namespace platform::AnimationSystem
