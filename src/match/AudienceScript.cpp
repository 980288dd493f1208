/*
 * Checks each frame whether the current clip still plays and starts a random one once it has
 * stopped, which may be the same clip again.
 */
#include "match/AudienceScript.h"

#include <iterator>

#include "platform/anim/Animation.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(AudienceScript) { r.field("currentAnimation", &AudienceScript::currentAnimation); }

bool AudienceScript::Playing(platform::Animation& anim) {
  // The name is compared last, so known_ is read only while the component and its states are
  // unchanged.
  const bool stale = !known_ || knownAnim_.get() != &anim || anim.statesVersion() != knownVersion_ ||
                     known_->name() != currentAnimation;
  if (stale) {
    known_ = anim.state(currentAnimation);
    knownAnim_ = &anim;
    knownVersion_ = anim.statesVersion();  // after the look-up, which may have made the states
  }
  // A missing clip counts as not playing, so Update picks another.
  return known_ && known_->playing();
}

void AudienceScript::Update() {
  auto* anim = GetComponent<platform::Animation>();
  if (!anim || Playing(*anim)) return;
  currentAnimation = kClips[platform::Random::Range(0, static_cast<int>(std::size(kClips)))];
  anim->Play(currentAnimation);
}
