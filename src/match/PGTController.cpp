/*
 * Handles a goal in two stages. OnTriggerEnter stops the clock and play and queues Reset, which
 * runs kCountDelay later, adds to the computer's count and hands the ball to the human side. Both
 * stages leave GameManager's isTimeActive and IsGameReady false; PlayerPosition's kick-off pass is
 * what sets them again.
 */
#include "match/PGTController.h"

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
#include "platform/render/FollowCamera.h"
#include "replay/GoalReplay.h"

using namespace platform;

REGISTER_COMPONENT(PGTController) {
  r.field("lastTriggerTime", &PGTController::lastTriggerTime)
      .field("Golie", &PGTController::Golie)
      .field("ballScript", &PGTController::ballScript)
      .field("camDistance", &PGTController::camDistance)
      .field("actcamera", &PGTController::actcamera)
      .field("starterPlayer", &PGTController::starterPlayer)
      .method("StartPlay", &PGTController::StartPlay);
}

void PGTController::Start() {
  if (GameObject* ball = FindWithTag(match_tags::kBall)) ballScript = ball->GetComponent<BallScript>();
}

void PGTController::OnTriggerEnter(Collider& other) {
  if (other.gameObject()->CompareTag(match_tags::kBall)) shot_stats::BallInGoal(shot_stats::Side::Human);
  if (GameObject* cam = actcamera.get()) {
    cam->SetActive(true);
    if (auto* follow = cam->GetComponent<FollowCamera>()) follow->distance = kCameraDistance;
    if (auto* c = cam->GetComponent<Camera>()) c->fieldOfView = kCameraFieldOfView;
  }
  Debug::Log("go");
  if (AudioManager* au = AudioManager::au.get()) au->PlayOnGoalRoar();
  // IsGameReady must be off for the kick-off that follows, since PlayerPosition shows no button
  // while it is true.
  GameManager& gm = GameManager::SharedObject();
  gm.isTimeActive = false;
  gm.IsGameReady = false;
  Invoke<&PGTController::Reset>(kCountDelay);
}

// The guard measures from the last counted goal, and a refused one does not move lastTriggerTime.
// After a goal counted at 20 s, one reaching here at 24 s is refused and one at 25.5 s counts.
// Without counted_, the first goal would be refused whenever game time was still 5 s or less.
void PGTController::Reset() {
  // A second goal this soon is not counted, but play stopped at the trigger
  // all the same and must start again: from the human kick-off either way.
  const bool refused = counted_ && !(Time::time() - lastTriggerTime > kGuard);
  if (GameObject* cam = actcamera.get()) cam->SetActive(false);
  BallScript* ball = ballScript.get();
  if (ball) ball->isKicked = false;
  if (!refused) {
    GoalCeleberationManager::PlayCeleberation(kCelebratingSide);
    lastTriggerTime = Time::time();
    counted_ = true;
    int& goals = GameManager::SharedObject().opponentTeamGoals;  // settable from outside: never past the top
    if (goals < INT_MAX) goals += 1;
    Debug::Log("goal");
  }
  // Set before the taker is enabled: its Start chooses where to stand by this flag, and its OnGUI
  // offers no button without it.
  PlayerPosition::PlayerTurn = true;
  if (ball) ball->PlaceOnInitialPositon();
  if (GameObject* taker = starterPlayer.get())
    if (auto* kickOff = taker->GetComponent<PlayerPosition>()) kickOff->setEnabled(true);
  // The wait lasts until the human side kicks off.
  if (!refused) GoalReplay::GoalCounted(transform()->position().x, kCountDelay, GoalReplay::kNoRestart);
}

void PGTController::StartPlay() {}
