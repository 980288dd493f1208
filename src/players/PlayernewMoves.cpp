// The stamina player's runs, passes and shots: the field player's rules.
#include <algorithm>

#include "audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/MatchStats.h"
#include "platform/core/Random.h"
#include "platform/core/Sequence.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "players/Playernew.h"

using namespace platform;

namespace {
constexpr float kTurnRate = 100;
constexpr float kReachedBall = 0.5f;
constexpr float kReachedSpot = 1;
constexpr float kLeash = 40;
constexpr float kLeashBreak = 42;
constexpr float kNoReceiverX = -100;
constexpr float kPassMin = 2, kPassMax = 80;

// Snaps to the full look rotation, tilt included, unlike TurnToward; the passer's pitch then
// reaches the ball through AimBall. Two points that coincide give no direction, so the rotation is
// kept.
void Face(Transform& self, const Transform* toward) {
  if (!toward) return;
  Vector3 d = toward->position() - self.position();
  if (glm::dot(d, d) > 1e-12f) self.setRotation(LookRotation(d));
}
}  // namespace

// Turns about the vertical axis only: dropping x and z removes the tilt, and dividing by the
// remaining length makes the quaternion a unit one again. A length near zero leaves no heading to
// divide out, so the turn is skipped.
void Playernew::TurnToward(Vector3 target) {
  Transform* self = transform();
  Vector3 d = target - self->position();
  if (glm::dot(d, d) < 1e-12f) return;
  Quaternion q = LookRotation(d);
  q.x = 0;
  q.z = 0;
  float n = glm::length(q);
  if (n < 1e-6f) return;
  self->setRotation(Slerp(self->rotation(), q / n, kTurnRate * Time::deltaTime()));
}

void Playernew::RunToward(Vector3 target) {
  Transform* self = transform();
  // The direction is a world one, hence Space::World; in local space the player's own rotation
  // would bend the path.
  self->Translate(Normalized(target - self->position()) * (moveSpeed * kStride * Time::deltaTime()), Space::World);
}

void Playernew::MoveTowardsTheBall() {
  // Returns before isMoving is cleared, so during these clips the flag keeps its last value.
  if (Playing(kShot) || Playing(kPass) || Playing(kTackled)) return;
  isMoving = false;
  const Vector3 at = transform()->position();
  const Vector3 ball = BallPosition();
  // The target takes the player's own height, so the ball's height affects neither the distance
  // nor the run.
  const Vector3 target = GameManager::SharedObject().IsGameReady ? Vector3(ball.x, at.y, ball.z) : initialPosition;
  TurnToward(target);
  if (Distance(target, at) > kReachedBall) {
    isMoving = true;
    RunToward(target);
  }
  if (isMoving && !Playing(kRun)) StartClip(kRun);
}

void Playernew::MoveForward() {
  isMoving = false;
  const Vector3 at = transform()->position();
  const Vector3 ball = BallPosition();
  const PositionRule& rule = RuleFor(playerType);

  // An attacker at x 0 on its spot with the ball at x 3 has been passed: its next spot is at x 13,
  // in a random lane of its side.
  const bool ballMovedOn = rule.movesOnBallAhead ? ball.x > at.x : ball.x < at.x;
  const bool onSpot = Distance(at, targetPosition) <= kReachedSpot;
  const bool movesOn = (ballMovedOn || Distance(ball, targetPosition) > rule.ballFar) && onSpot;
  auto newSpot = [&] { return Vector3(ball.x + rule.xFromBall, at.y, Random::Range(rule.laneMin, rule.laneMax)); };
  if (!rule.leashed) {
    if (movesOn) targetPosition = newSpot();
  } else if (movesOn && Distance(targetPosition, initialPosition) < kLeash) {
    targetPosition = newSpot();
  } else if (Distance(targetPosition, initialPosition) > kLeashBreak) {
    targetPosition = initialPosition;
  }
  // Comes after the choice above so that home wins over any spot just picked while play waits.
  if (!GameManager::SharedObject().IsGameReady) targetPosition = initialPosition;

  if (Distance(at, targetPosition) > kReachedSpot) {
    isMoving = true;
    TurnToward(targetPosition);
    RunToward(targetPosition);
  } else {
    TurnToward(ball);
  }
  if (isMoving || Playing(kTackled))
    StartClip(kRun);
  else
    StartClip(kIdle);
}

void Playernew::PlayKickSound() const {
  if (AudioManager* au = AudioManager::au.get()) au->PlayKickSound();
}

void Playernew::AimBall(float pitch) const {
  GameObject* ball = theBall.get();
  if (!ball) return;
  Vector3 e = transform()->eulerAngles();
  ball->transform()->setRotation(Euler(pitch, e.y, e.z));
}

// The impulse follows the ball's own forward, so AimBall has to run first.
void Playernew::KickBall(float impulse) const {
  GameObject* ball = theBall.get();
  if (!ball) return;
  if (Rigidbody* body = ball->GetComponent<Rigidbody>())
    body->AddForce(ball->transform()->forward() * impulse, ForceMode::Impulse);
}

// To the teammate furthest toward the computer goal between 2 and 80 away.
// Like the field player's, it does not look at possession after the wind-up.
Sequence Playernew::PassTheBall() {
  Transform* self = transform();
  Ref<Transform> receiver;
  float bestX = kNoReceiverX, distance = 0;
  for (const Ref<Transform>& entry : players) {
    Transform* t = entry.get();
    if (!t || t == self) continue;
    float d = Distance(t->position(), self->position());
    // The comparison is strict: of two teammates level in x the earlier in the list wins, and one
    // at x -100 or below is not picked.
    if (t->position().x > bestX && d < kPassMax && d > kPassMin) {
      receiver = t;
      bestX = t->position().x;
      distance = d;
    }
  }
  // Ends before the clip and the wind-up, so a pass with nobody in range only clears the charge.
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
  // Aimed again because both players may have moved during the wind-up; the strength still comes
  // from the distance measured before it.
  Face(*self, receiver.get());
  AimBall(self->eulerAngles().x * progress);
  if (BallScript* ball = theBallScript.get()) ball->SetFree();
  match_stats::PassReleased(*transform());
  KickBall(distance * kPassImpulsePerMetre * progress);
  progress = 0;
}

Sequence Playernew::KickTheBall() {
  StartClip(kShot);
  // A weak charge is raised to kWeakestShot, which sets the least lift and impulse; the release of
  // the touch button comes in with 1.
  progress = std::max(progress, kWeakestShot);
  PlayKickSound();
  co_await Wait(kWindUp);

  if (BallScript* ball = theBallScript.get()) {
    ball->SetFree();
    ball->isKicked = true;
  }
  // A smaller pitch points higher, so the lift is subtracted; it grows with the charge, up to
  // kShotLift degrees at 1.
  AimBall(transform()->eulerAngles().x - kShotLift * progress);
  KickBall(kShotImpulse * progress);
  progress = 0;
}
