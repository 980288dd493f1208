/*
 * Runs a goal as a chain of delayed calls: the trigger stops play and shows the goal camera,
 * playSound starts the roar, Reset counts the goal and puts the ball back, and StartPlay hands
 * play back. Each step schedules the next, while the shared GameManager flags hold the clock and
 * play still. Another entry into the trigger starts another chain, which Reset cuts short if a
 * goal was counted within the last second.
 */
#include "match/OGTController.h"

#include <climits>

#include "audio/AudioManager.h"
#include "content/MatchTags.h"
#include "match/GameManager.h"
#include "match/GoalCeleberationManager.h"
#include "match/PlayerPosition.h"
#include "match/ShotStats.h"
#include "platform/core/Debug.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "replay/GoalReplay.h"

using namespace platform;

REGISTER_COMPONENT(OGTController) {
  r.field("Golie", &OGTController::Golie)
      .field("ballScript", &OGTController::ballScript)
      .field("camDistance", &OGTController::camDistance)
      .field("opactcam", &OGTController::opactcam)
      .field("ppp", &OGTController::ppp)
      .field("halfTimeDialog", &OGTController::halfTimeDialog)
      .field("matchCompleteDialog", &OGTController::matchCompleteDialog)
      .field("lastTriggerTime", &OGTController::lastTriggerTime);
}

void OGTController::Start() {
  if (GameObject* ball = FindWithTag(match_tags::kBall)) ballScript = ball->GetComponent<BallScript>();
}

void OGTController::OnTriggerEnter(Collider& other) {
  if (other.gameObject()->CompareTag(match_tags::kBall)) shot_stats::BallInGoal(shot_stats::Side::Computer);
  GameManager& gm = GameManager::SharedObject();
  gm.isTimeActive = false;
  gm.IsGameReady = false;
  if (GameObject* cam = opactcam.get()) {
    cam->SetActive(true);
    if (auto* c = cam->GetComponent<Camera>()) c->fieldOfView = kCameraFieldOfView;
  }
  Debug::Log("trigger");
  Invoke<&OGTController::playSound>(kRoarDelay);
}

void OGTController::playSound() {
  GameManager::SharedObject().IsGameReady = false;
  if (AudioManager* au = AudioManager::au.get()) au->PlayOnGoalRoar();
  Invoke<&OGTController::Reset>(kCountDelay);
}

// After a count at 50.0 s, one at 50.6 s is dropped and one at 51.5 s stands. A dropped call
// returns before scheduling StartPlay, so it adds no second restart. counted_ lets the first goal
// through even in the first second of game time, when lastTriggerTime is still 0.
void OGTController::Reset() {
  // The ball bouncing in and out again is still the goal already counted.
  if (counted_ && !(Time::time() - lastTriggerTime > kGuard)) return;
  GameManager& gm = GameManager::SharedObject();
  gm.IsGameReady = false;
  if (GameObject* cam = opactcam.get()) cam->SetActive(false);
  GoalCeleberationManager::PlayCeleberation(kCelebratingSide);
  BallScript* ball = ballScript.get();
  if (ball) ball->isKicked = false;
  lastTriggerTime = Time::time();
  counted_ = true;
  if (gm.playerTeamGoals < INT_MAX) gm.playerTeamGoals += 1;  // settable from outside: never past the top
  Debug::Log("goal");
  // False gives the computer side the kick-off; OpponentPosition reads it to send the striker to
  // the spot.
  PlayerPosition::PlayerTurn = false;
  if (ball) ball->PlaceOnInitialPositon();
  Invoke<&OGTController::StartPlay>(kRestartDelay);
  // The replay gets this goal's x, the 1.2 s from trigger to count and the 7 s left until the
  // restart.
  GoalReplay::GoalCounted(transform()->position().x, kRoarDelay + kCountDelay, kRestartDelay);
}

void OGTController::StartPlay() {
  // The half is over: the panel leads on from here.
  GameObject* half = halfTimeDialog.get();
  GameObject* full = matchCompleteDialog.get();
  if ((half && half->activeInHierarchy()) || (full && full->activeInHierarchy())) return;
  // A missing striker skips the pass alone; the clock and play start regardless.
  if (AI_Striker* striker = ppp.get()) striker->MakeAPassMethod();
  GameManager& gm = GameManager::SharedObject();
  gm.isTimeActive = true;
  gm.IsGameReady = true;
}
