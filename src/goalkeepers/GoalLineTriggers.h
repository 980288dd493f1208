#pragma once
#include "goalkeepers/KeeperRules.h"
#include "match/BallScript.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// A trigger volume along a goal line, wide of the goal: the ball entering it
// is stopped and handed to the end's keeper for a goal kick. Play goes on as
// it was; the goal kick sets the ball on its spot once the clock runs.
class GoalLineTrigger : public platform::Component {
 public:
  platform::Ref<BallScript> ballScript;
  platform::Ref<platform::GameObject> Golie;  // the keeper whose behaviours this switches

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

  const GoalLineRules& rules() const { return rules_; }

 protected:
  explicit GoalLineTrigger(const GoalLineRules& rules) : rules_(rules) {}

 private:
  const GoalLineRules& rules_;
};

// Near the posts at the human side's end.
class PlayerGoalMissTrigger : public GoalLineTrigger {
 public:
  PlayerGoalMissTrigger() : GoalLineTrigger(kPlayerGoalMissRules) {}
};
// Out toward a corner at the human side's end: the ball waits on the corner spot.
class PCornerTriggerController : public GoalLineTrigger {
 public:
  PCornerTriggerController() : GoalLineTrigger(kPCornerRules) {}
};
class OpponentGoalMissTrigger : public GoalLineTrigger {
 public:
  OpponentGoalMissTrigger() : GoalLineTrigger(kOpponentGoalMissRules) {}
};
class OCornerTriggerController : public GoalLineTrigger {
 public:
  OCornerTriggerController() : GoalLineTrigger(kOCornerRules) {}
};
