#pragma once
#include "match/BallScript.h"
#include "opponents/AI_Striker.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace platform {
class Collider;
}

// The trigger behind the computer team's goal: a goal for the human team.
// Play stops and the goal camera cuts in; 1.2 s later the goal counts, the
// celebration plays and the ball goes back to the centre spot; 7 s after
// that the computer striker restarts play.
class OGTController : public platform::Component {
 public:
  static constexpr float kRoarDelay = 0.2f;
  static constexpr float kCountDelay = 1;     // after the roar
  static constexpr float kRestartDelay = 7;   // after the count
  static constexpr float kGuard = 1;          // a later count within this of the last is the same goal
  static constexpr float kCameraFieldOfView = 30;
  static constexpr int kCelebratingSide = 0;  // the human team's celebration player

  platform::Ref<platform::GameObject> Golie;  // the computer goalkeeper (not used)
  platform::Ref<BallScript> ballScript;
  float camDistance = 60;  // not used
  platform::Ref<platform::GameObject> opactcam;  // the goal camera
  platform::Ref<AI_Striker> ppp;                 // takes the restart pass
  platform::Ref<platform::GameObject> halfTimeDialog;
  platform::Ref<platform::GameObject> matchCompleteDialog;
  float lastTriggerTime = 0;  // game time of the last counted goal

  void playSound();
  void Reset();
  void StartPlay();

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  bool counted_ = false;  // a goal has been counted in this scene
};
