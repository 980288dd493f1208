#pragma once
#include "goalkeepers/KeeperRules.h"
#include "match/BallScript.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

// A keeper's goal kick, every frame while it is on (and only while the clock
// runs): the ball is set on the spot, the keeper runs up during the first
// half of its kick clip, strikes once at half way and hands back to its save
// behaviour at the row's end time. Play is declared ready one second after
// the strike (`StartPlay`, a delayed call), whatever the goal kick does meanwhile.
class GoalKick : public platform::Component {
 public:
  bool kickTheBall = false;  // set up; the run-up is under way
  bool ballKicked = false;   // struck in this goal kick
  platform::Vector3 ballPosition{0};
  platform::Ref<platform::GameObject> FootBall;
  platform::Ref<BallScript> ballScript;

  void Start() override;
  void Update() override;
  void StartPlay();

  const GoalKickRules& rules() const { return rules_; }

 protected:
  explicit GoalKick(const GoalKickRules& rules) : rules_(rules) {}

 private:
  void SetUp();
  void Kick();
  void End();

  const GoalKickRules& rules_;
};

template <class T>
void RegisterGoalKickFields(auto& r) {
  using K = GoalKick;
  r.field("kickTheBall", static_cast<bool T::*>(&K::kickTheBall))
      .field("ballKicked", static_cast<bool T::*>(&K::ballKicked))
      .field("ballPosition", static_cast<platform::Vector3 T::*>(&K::ballPosition))
      .field("FootBall", static_cast<platform::Ref<platform::GameObject> T::*>(&K::FootBall))
      .field("ballScript", static_cast<platform::Ref<BallScript> T::*>(&K::ballScript));
}
