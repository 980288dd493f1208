#include "goalkeepers/GoalLineTriggers.h"

#include "content/MatchTags.h"
#include "goalkeepers/KeeperSwitch.h"
#include "match/GameManager.h"
#include "throwins/HandOver.h"
#include "match/ShotStats.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;

namespace {
template <class T>
void RegisterTriggerFields(auto& r) {
  r.field("ballScript", static_cast<Ref<BallScript> T::*>(&GoalLineTrigger::ballScript))
      .field("Golie", static_cast<Ref<GameObject> T::*>(&GoalLineTrigger::Golie));
}
}  // namespace

REGISTER_COMPONENT(PlayerGoalMissTrigger) { RegisterTriggerFields<PlayerGoalMissTrigger>(r); }
REGISTER_COMPONENT(PCornerTriggerController) { RegisterTriggerFields<PCornerTriggerController>(r); }
REGISTER_COMPONENT(OpponentGoalMissTrigger) { RegisterTriggerFields<OpponentGoalMissTrigger>(r); }
REGISTER_COMPONENT(OCornerTriggerController) { RegisterTriggerFields<OCornerTriggerController>(r); }

void GoalLineTrigger::Start() {
  GameObject* ball = FindWithTag(match_tags::kBall);
  ballScript = ball ? ball->GetComponent<BallScript>() : nullptr;
}

void GoalLineTrigger::OnTriggerEnter(Collider& other) {
  if (!other.gameObject()->CompareTag(match_tags::kBall)) return;
  // Out near a corner the ball may cross the touchline first: one restart per ball out.
  if (throwins::FoulPending()) return;
  shot_stats::ShotOver();
  // Triggers call disabled components too, which have not started.
  if (!ballScript) ballScript = other.gameObject()->GetComponent<BallScript>();
  if (Golie) StartGoalKick(Golie.get(), rules_.end);
  BallScript* ball = ballScript.get();
  if (!ball) return;

  // Nobody keeps a ball that has left the pitch: a player dribbling over the
  // line would otherwise carry it away from the goal kick.
  ball->ownerPlayer.reset();
  GameManager& gm = GameManager::SharedObject();
  if (rules_.corner) {
    const float z = ball->transform()->position().z < 0 ? -GoalLineRules::kCornerZ : GoalLineRules::kCornerZ;
    gm.foulPosition = {GoalSign(rules_.end) * GoalLineRules::kCornerX, 0, z};
  }
  if (Rigidbody* rb = ball->GetComponent<Rigidbody>()) {
    rb->setAngularVelocity(Vector3(0));
    rb->setVelocity(Vector3(0));
  }
  if (rules_.corner) ball->transform()->setPosition(gm.foulPosition);
}
