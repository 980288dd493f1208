#include "match/AudienceScript.h"

#include <iterator>

#include "platform/anim/Animation.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(AudienceScript) { r.field("currentAnimation", &AudienceScript::currentAnimation); }

void AudienceScript::Update() {
  auto* anim = GetComponent<platform::Animation>();
  if (!anim || anim->IsPlaying(currentAnimation)) return;
  currentAnimation = kClips[platform::Random::Range(0, static_cast<int>(std::size(kClips)))];
  anim->Play(currentAnimation);
}
