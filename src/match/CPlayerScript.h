#pragma once
#include "platform/core/Component.h"
#include "platform/math/Math.h"

// A celebration player: runs toward the celebration camera with its arms
// going, then cheers; sent back to its spot afterwards.
class CPlayerScript : public platform::Component {
 public:
  static constexpr const char* kRun = "Soccer_happy_run_and_hand_move";
  static constexpr const char* kAfterRunning = "Soccer_happy_after_running";
  static constexpr const char* kAfterGoal = "Soccer_happy_after_goal";
  static constexpr float kRunSpeed = 4;    // units per second along its facing
  static constexpr float kRunUntil = 0.9f;  // of the run clip

  platform::Vector3 InitialPosition{0};

  void AnimatePlayer();
  void Reset();

  void Start() override;
  void Update() override;
};
