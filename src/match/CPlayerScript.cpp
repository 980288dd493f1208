/*
 * Plays three celebration clips in a row and moves the player forward during the first. Update
 * does nothing until AnimatePlayer has the run clip playing, and Reset returns the player to the
 * spot that Start recorded.
 */
#include "match/CPlayerScript.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

using namespace platform;

REGISTER_COMPONENT(CPlayerScript) {
  r.field("InitialPosition", &CPlayerScript::InitialPosition)
      .method("AnimatePlayer", &CPlayerScript::AnimatePlayer)
      .method("Reset", &CPlayerScript::Reset);
}

void CPlayerScript::Start() { InitialPosition = transform()->position(); }

void CPlayerScript::AnimatePlayer() {
  // Just switched on: the clips' own start-up (an idle played automatically)
  // and this player's spot come first, or they would undo the celebration.
  Scene::EnsureStarted(*this);
  auto* anim = GetComponent<Animation>();
  if (!anim) return;
  if (anim->isActiveAndEnabled()) Scene::EnsureStarted(*anim);
  anim->Play(kRun);
  anim->PlayQueued(kAfterRunning);
  anim->PlayQueued(kAfterGoal);
}

void CPlayerScript::Update() {
  auto* anim = GetComponent<Animation>();
  if (!anim || !anim->IsPlaying(kRun)) return;
  // Movement stops at 0.9 of the clip, before the next one takes over: a 2 second run at normal
  // speed covers about 1.8 * 4 = 7.2 units.
  if (AnimationState* run = anim->state(kRun); run && run->normalizedTime() < kRunUntil)
    transform()->Translate(Vector3(0, 0, kRunSpeed * Time::deltaTime()));
}

void CPlayerScript::Reset() {
  // With the run clip stopped, Update no longer moves the player off the restored spot.
  if (auto* anim = GetComponent<Animation>()) anim->Stop();
  transform()->setPosition(InitialPosition);
}
