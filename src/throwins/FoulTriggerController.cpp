#include "throwins/FoulTriggerController.h"

#include <algorithm>

#include "content/MatchTags.h"
#include "goalkeepers/KeeperSwitch.h"
#include "match/GameManager.h"
#include "match/ShotStats.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "throwins/FoulHandler.h"
#include "throwins/ThrowInRules.h"

using namespace platform;
using namespace throwins;

REGISTER_COMPONENT(FoulTriggerController) { r.field("ballScript", &FoulTriggerController::ballScript); }

void FoulTriggerController::Start() {
  GameObject* ball = FindWithTag(match_tags::kBall);
  ballScript = ball ? ball->GetComponent<BallScript>() : nullptr;
}

void FoulTriggerController::OnTriggerEnter(Collider& other) {
  // Out near a corner the ball may cross the goal line first: one restart per ball out.
  if (!other.gameObject()->CompareTag(match_tags::kBall) || FoulPending() || GoalKickPending()) return;
  // Triggers reach disabled components too, which have not started.
  if (!ballScript) ballScript = other.gameObject()->GetComponent<BallScript>();
  BallScript* ball = ballScript.get();
  if (!ball) return;  // nobody to hand the throw to

  GameManager& gm = GameManager::SharedObject();
  const bool humanTouchedLast = ball->lastOwnerTag == kPlayerTag;
  gm.PlayerMadeFoul = humanTouchedLast;
  gm.OpponentMadeFoul = !humanTouchedLast;
  ball->ownerPlayer.reset();  // it rolls on until the thrower picks it up
  const Vector3 at = ball->transform()->position();
  // Thrown in from the pitch's side, never from beyond a goal line.
  const float x = std::clamp(at.x, -kThrowInLimitX, kThrowInLimitX);
  gm.foulPosition = {x, 0, at.z < 0 ? -kTouchlineZ : kTouchlineZ};
  shot_stats::ThrowIn(humanTouchedLast ? shot_stats::Side::Computer : shot_stats::Side::Human);
}
