#pragma once
#include "opponents/AI_Striker.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"

// The computer kick-off, on the computer striker: on the computer's turn it
// moves the striker's home to the kick-off spot, and one second after the
// striker arrives there the striker plays the kick-off pass and play runs.
// Only the scene's first kick-off is made here; after a human goal the goal
// trigger restarts play.
class OpponentPosition : public platform::Component {
 public:
  static constexpr float kArrival = 1;       // the striker is this close to its spot
  static constexpr float kKickOffDelay = 1;  // after arriving

  bool initialpass = false;  // this scene's computer kick-off has been scheduled
  platform::Ref<platform::Transform> InitialPositonTransform;    // the striker
  platform::Ref<platform::Transform> SecondaryPositonTransform;  // the computer's kick-off spot
  platform::Vector3 InitialPosition{0};    // the striker's start
  platform::Vector3 SecondaryPosition{0};  // the kick-off spot
  platform::Ref<AI_Striker> playerScript;

  void strtGme();

  void Start() override;
  void FixedUpdate() override;

 private:
  bool opensOnOurKickOff_ = false;  // the scene began with the computer to kick off
};
