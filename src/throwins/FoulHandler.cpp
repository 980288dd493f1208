#include "throwins/FoulHandler.h"

#include "content/MatchTags.h"
#include "match/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "throwins/ThrowInRules.h"

using namespace platform;
using namespace throwins;

namespace throwins {


void Face(Transform& who, Vector3 target) {
  Vector3 d = target - who.position();
  if (Magnitude(d) > 1e-5f) who.setRotation(LookRotation(Normalized(d)));
}

}  // namespace throwins

Vector3 FoulHandler::FoulPosition() { return GameManager::SharedObject().foulPosition; }

namespace {
void PoseEveryFrame(platform::GameObject* go, bool on) {
  if (auto* anim = go->GetComponent<platform::Animation>()) anim->alwaysAnimate = on;
}
}  // namespace

void FoulHandler::OnEnable() { PoseEveryFrame(gameObject(), true); }
void FoulHandler::OnDisable() { PoseEveryFrame(gameObject(), false); }

void FoulHandler::FindBall() {
  FootBall = FindWithTag(match_tags::kBall);
  ballScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
}

bool FoulHandler::FinishIfOver() {
  if (FoulPending()) return false;
  // Whatever switched the field behaviour on already, the handler steps aside:
  // left on, it would keep placing this player after the restart.
  setEnabled(false);
  if (Component* field = FieldScript()) field->setEnabled(true);
  for (const Ref<Transform>& wall : {foulWall1, foulWall2})
    if (Transform* w = wall.get()) w->gameObject()->SetActive(true);
  throwing = false;
  return true;
}

// The hand takes the ball directly, not through SetOwner, whose take-over
// window would refuse it. The thrower's side is recorded as the last owner,
// so a throw that goes straight out again goes to the other side.
bool FoulHandler::TakeBallIfFree() {
  BallScript* ball = ballScript.get();
  if (!ball || ball->ownerPlayer) return false;
  Transform* hand = LeftHand.get();
  ball->ownerPlayer = hand ? hand : transform();  // without a hand, at the feet
  ball->lastOwnerTag = gameObject()->tag;
  return true;
}

void FoulHandler::StartClip(const char* clip) {
  Animation* anim = GetComponent<Animation>();
  if (anim && !anim->IsPlaying(clip)) anim->Play(clip);
}

void FoulHandler::HoldThrowPose() {
  StartClip(kThrowClip);
  if (throwing) return;
  if (Animation* anim = GetComponent<Animation>())
    if (AnimationState* s = anim->state(kThrowClip)) s->setNormalizedTime(0);
  if (BallScript* ball = ballScript.get())
    if (Rigidbody* rb = ball->GetComponent<Rigidbody>()) rb->setAngularVelocity(Vector3(0));
}

void FoulHandler::FaceTheFoulSpot() { Face(*transform(), FoulPosition()); }

void FoulHandler::Idle() { StartClip(kIdleClip); }

void FoulHandler::Release() {
  if (BallScript* ball = ballScript.get()) {
    ball->SetFree();
    if (Rigidbody* rb = ball->GetComponent<Rigidbody>()) rb->setVelocity(transform()->forward() * kThrowSpeed);
  }
  GameManager& gm = GameManager::SharedObject();
  gm.PlayerMadeFoul = false;
  gm.OpponentMadeFoul = false;
}
