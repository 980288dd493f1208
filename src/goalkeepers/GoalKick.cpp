/*
 * Runs a keeper's goal kick as a small state machine, driven by two flags and the kick clip's
 * normalized time. While kickTheBall is clear, a frame only places ball and keeper; later frames
 * start the clip, run the keeper forward, strike once and hand back to saving. Play is declared
 * ready by a delayed call, so that does not wait for the kick to end.
 */
#include "goalkeepers/GoalKick.h"

#include "audio/AudioManager.h"
#include "content/MatchTags.h"
#include "goalkeepers/KeeperSwitch.h"
#include "match/GameManager.h"
#include "match/ShotStats.h"
#include "opponents/Clips.h"
#include "platform/anim/Animation.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;
using namespace keeper_clips;

namespace {
// Clears spin as well as speed, since either could move the ball off its spot; a ball without a
// Rigidbody is left alone.
void StopBall(GameObject* ball) {
  if (Rigidbody* rb = ball->GetComponent<Rigidbody>()) {
    rb->setVelocity(Vector3(0));
    rb->setAngularVelocity(Vector3(0));
  }
}
}  // namespace

void GoalKick::Start() {
  ballPosition = rules_.spot;
  FootBall = FindWithTag(match_tags::kBall);
  ballScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
}

void GoalKick::Update() {
  if (!GameManager::SharedObject().isTimeActive) return;  // waits where it is
  if (!FootBall || !ballScript) return;
  if (!kickTheBall) {
    SetUp();
    return;
  }
  GameObject* keeper = gameObject();
  Animation* animation = keeper->GetComponent<Animation>();
  AnimationState* kick = animation ? animation->state(kGoalKick) : nullptr;
  const float t = kick ? kick->normalizedTime() : 0;
  // Starting the clip takes a frame of its own, so the run-up begins on a later one.
  if (!clips::IsPlaying(keeper, kGoalKick)) {
    clips::Play(keeper, kGoalKick);
  } else if (t < GoalKickRules::kKickTime) {
    transform()->Translate({0, 0, GoalKickRules::kRunUpSpeed * Time::deltaTime()});
  } else if (t >= rules_.endTime) {
    End();  // a frame that carried the clip past the end too gives no kick
  } else if (!ballKicked) {
    Kick();
  }
}

void GoalKick::SetUp() {
  clips::Play(gameObject(), kIdle);
  StopBall(FootBall.get());
  FootBall->transform()->setPosition(ballPosition);
  // Behind is toward the keeper's own goal line: at the human end, x is -48 minus kRunUpBack.
  const float behind = GoalSign(rules_.end) * GoalKickRules::kRunUpBack;
  transform()->setPosition({ballPosition.x + behind, 0, ballPosition.z});
  transform()->setRotation(Euler(0, rules_.yaw, 0));
  kickTheBall = true;
}

void GoalKick::Kick() {
  if (AudioManager::au) AudioManager::au->PlayKickSound();
  ballKicked = true;
  shot_stats::GoalKick(rules_.end == End::Human ? shot_stats::Side::Human : shot_stats::Side::Computer);
  const Vector3 facing = transform()->eulerAngles();
  Transform* ball = FootBall->transform();
  // The ball is turned first because its own forward gives the impulse its direction: the keeper's
  // heading, pitched by kLift.
  ball->setRotation(Euler(facing.x - GoalKickRules::kLift, facing.y, facing.z));
  if (Rigidbody* rb = FootBall->GetComponent<Rigidbody>())
    rb->AddForce(ball->forward() * GoalKickRules::kImpulse, ForceMode::Impulse);
  Invoke<&GoalKick::StartPlay>(GoalKickRules::kStartPlayDelay);
  if (rules_.kickLog) Debug::Log(rules_.kickLog);
}

// Clearing both flags makes the next goal kick begin with SetUp and allows it a new strike.
void GoalKick::End() {
  kickTheBall = false;
  ballKicked = false;
  ballScript->ownerPlayer.reset();
  ResumeSaves(gameObject(), rules_.end);
}

// A goal in the second after the strike stops the clock: its own restart
// leads on, and play must not run meanwhile.
void GoalKick::StartPlay() {
  GameManager& gm = GameManager::SharedObject();
  if (!gm.isTimeActive) return;
  gm.IsGameReady = true;
  if (rules_.startPlayLog) Debug::Log(rules_.startPlayLog);
}
