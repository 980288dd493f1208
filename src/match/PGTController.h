#pragma once
#include "match/BallScript.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {
class Collider;
}

// The trigger behind the human team's goal: a goal for the computer team.
// Play stops and the goal camera cuts in; 1 s later the goal counts, the
// celebration plays, the ball goes back to the centre spot and the human
// team kicks off with its button.
class PGTController : public platform::Component {
 public:
  static constexpr float kCountDelay = 1;
  static constexpr float kGuard = 5;  // a later count within this of the last is not counted
  static constexpr float kCameraDistance = 15;
  static constexpr float kCameraFieldOfView = 25;
  static constexpr int kCelebratingSide = 1;  // the computer team's celebration player

  float lastTriggerTime = 0;  // game time of the last counted goal
  platform::Ref<platform::GameObject> Golie;  // the human goalkeeper (not used)
  platform::Ref<BallScript> ballScript;
  float camDistance = 60;  // not used
  platform::Ref<platform::GameObject> actcamera;      // the goal camera
  platform::Ref<platform::GameObject> starterPlayer;  // the human kick-off taker

  void Reset();
  void StartPlay();  // play restarts through the human kick-off instead

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  bool counted_ = false;  // a goal has been counted in this scene
};
