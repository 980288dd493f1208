// Passes and shots: a wind-up, then the ball is let go with an impulse.
// Neither looks at possession again after the wind-up; the impulse goes to
// the ball wherever it is.
#include <algorithm>

#include "audio/AudioManager.h"
#include "match/MatchStats.h"
#include "match/ShotStats.h"
#include "platform/core/Sequence.h"
#include "platform/physics/Rigidbody.h"
#include "players/HumanFieldPlayer.h"

using namespace platform;

namespace {
constexpr float kNoReceiverX = -100;
constexpr float kPassMin = 2, kPassMax = 80;  // receivers nearer or farther are left out

void Face(Transform& self, const Transform* toward) {
  if (!toward) return;
  Vector3 d = toward->position() - self.position();
  if (glm::dot(d, d) > 1e-12f) self.setRotation(LookRotation(d));
}
}  // namespace

void HumanFieldPlayer::PlayKickSound() const {
  if (AudioManager* au = AudioManager::au.get()) au->PlayKickSound();
}

void HumanFieldPlayer::AimBall(float pitch) const {
  GameObject* ball = theBall.get();
  if (!ball) return;
  Vector3 e = transform()->eulerAngles();
  ball->transform()->setRotation(Euler(pitch, e.y, e.z));
}

void HumanFieldPlayer::KickBall(float impulse) const {
  GameObject* ball = theBall.get();
  if (!ball) return;
  if (Rigidbody* body = ball->GetComponent<Rigidbody>())
    body->AddForce(ball->transform()->forward() * impulse, ForceMode::Impulse);
}

// To the teammate furthest toward the computer goal among those between 2
// and 80 away; with nobody there the charge is simply dropped.
Sequence HumanFieldPlayer::PassTheBall() {
  Transform* self = transform();
  Ref<Transform> receiver;
  float bestX = kNoReceiverX, distance = 0;
  for (const Ref<Transform>& entry : players) {
    Transform* t = entry.get();
    if (!t || t == self) continue;
    float d = Distance(t->position(), self->position());
    if (t->position().x > bestX && d < kPassMax && d > kPassMin) {
      receiver = t;
      bestX = t->position().x;
      distance = d;
    }
  }
  if (!receiver) {
    progress = 0;
    co_return;
  }
  StartClip(kPass);
  progress = 1;
  Face(*self, receiver.get());
  AimBall(self->eulerAngles().x * progress);
  co_await Wait(kWindUp);

  PlayKickSound();
  Face(*self, receiver.get());
  AimBall(self->eulerAngles().x * progress);
  if (BallScript* ball = theBallScript.get()) ball->SetFree();
  match_stats::PassReleased(*transform());
  KickBall(distance * kPassImpulsePerMetre * progress);
  progress = 0;
}

// A weak charge is raised to 0.3; a full one lifts the ball 15 degrees.
Sequence HumanFieldPlayer::KickTheBall() {
  StartClip(kShot);
  progress = std::max(progress, kWeakestShot);
  PlayKickSound();
  co_await Wait(kWindUp);

  if (BallScript* ball = theBallScript.get()) {
    ball->SetFree();
    ball->isKicked = true;
  }
  AimBall(transform()->eulerAngles().x - kShotLift * progress);
  KickBall(kShotImpulse * progress);
  progress = 0;
  ShotTaken();
}

void HumanFieldPlayer::ShotTaken() {
  if (GameObject* ball = theBall.get())
    if (Rigidbody* body = ball->GetComponent<Rigidbody>())
      shot_stats::Shot(shot_stats::Side::Human, ball->transform()->position(), body->velocity());
}
