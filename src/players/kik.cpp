/*
 * While K is held, Update starts a shot sequence each frame. The sequence plays the shot clip and
 * sound, waits out the wind-up, then frees the ball, turns it to this object's facing with some
 * lift and pushes it. The running sequences share one charge, and each sets it to 0 when it ends.
 */
#include "players/kik.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "content/MatchTags.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

REGISTER_COMPONENT(kik) {
  r.field("progress", &kik::progress).field("theBall", &kik::theBall).field("theBallScript", &kik::theBallScript);
}

void kik::Start() {
  if (GameObject* b = FindWithTag(match_tags::kBall)) {
    theBall = b;
    theBallScript = b->GetComponent<BallScript>();
  }
}

void kik::Update() {
  if (Input::GetKey(kKey)) StartSequence(KickTheBall());
}

// Each sequence kicks with the charge current when its wind-up ends: one
// that finishes after a newer one has raised the charge again kicks again.
Sequence kik::KickTheBall() {
  if (auto* anim = GetComponent<Animation>(); anim && anim->HasClip(kShot) && !anim->IsPlaying(kShot))
    anim->Play(kShot);
  // The floor is applied before the wait, but the charge is read after it.
  progress = std::max(progress, kWeakestShot);
  if (AudioManager* au = AudioManager::au.get()) au->PlayKickSound();
  co_await Wait(kWindUp);

  if (BallScript* ball = theBallScript.get()) {
    ball->SetFree();
    ball->isKicked = true;
  }
  if (GameObject* ball = theBall.get()) {
    Vector3 e = transform()->eulerAngles();
    // This comes before the push, which follows the ball's own forward.
    ball->transform()->setRotation(Euler(e.x - kShotLift * progress, e.y, e.z));
    if (Rigidbody* body = ball->GetComponent<Rigidbody>())
      body->AddForce(ball->transform()->forward() * (kShotImpulse * progress), ForceMode::Impulse);
  }
  progress = 0;
}
