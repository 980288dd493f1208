// Movement without input: the controllable player's run to the ball, and
// the teammates' spots by position.
#include "match/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "players/HumanFieldPlayer.h"

using namespace platform;

namespace {
constexpr float kTurnRate = 100;      // of the way per second: a turn completes within a frame or two
constexpr float kReachedBall = 0.5f;  // the controllable player stops this near its target
constexpr float kReachedSpot = 1;     // a teammate counts as on its spot this near
constexpr float kLeash = 40;          // a defender picks new spots only while this near home...
constexpr float kLeashBreak = 42;     // ...and goes home from farther than this
}  // namespace

// A turn about the vertical axis only: the look rotation with its tilt
// dropped, renormalised so it stays a pure rotation.
void HumanFieldPlayer::TurnToward(Vector3 target) {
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

void HumanFieldPlayer::RunToward(Vector3 target) {
  Transform* self = transform();
  self->Translate(Normalized(target - self->position()) * (moveSpeed * kStride * Time::deltaTime()), Space::World);
}

void HumanFieldPlayer::MoveTowardsTheBall() {
  if (Playing(kShot) || Playing(kPass) || Playing(kTackled)) return;
  isMoving = false;
  const Vector3 at = transform()->position();
  const Vector3 ball = BallPosition();
  const Vector3 target = GameManager::SharedObject().IsGameReady ? Vector3(ball.x, at.y, ball.z) : initialPosition;
  TurnToward(target);
  if (Distance(target, at) > kReachedBall) {
    isMoving = true;
    RunToward(target);
  }
  if (isMoving && !Playing(kRun)) StartClip(kRun);
}

// Once on its spot, a teammate picks a new one when the ball has moved on:
// attackers run ahead of it, midfielders and defenders drop behind it, each
// in a random lane on its own side. While play waits everyone goes home.
void HumanFieldPlayer::MoveForward() {
  isMoving = false;
  const Vector3 at = transform()->position();
  const Vector3 ball = BallPosition();
  const PositionRule& rule = RuleFor(playerType);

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
