#include "opponents/Clips.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"

namespace clips {

namespace {
platform::Animation* Of(platform::GameObject* go) { return go ? go->GetComponent<platform::Animation>() : nullptr; }
}  // namespace

bool IsPlaying(platform::GameObject* go, const char* clip) {
  platform::Animation* anim = Of(go);
  return anim && anim->IsPlaying(clip);
}

void Play(platform::GameObject* go, const char* clip) {
  if (platform::Animation* anim = Of(go)) anim->Play(clip);
}

void SetSpeed(platform::GameObject* go, const char* clip, float speed) {
  if (platform::Animation* anim = Of(go))
    if (platform::AnimationState* s = anim->state(clip)) s->speed = speed;
}

}  // namespace clips
