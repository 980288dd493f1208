#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

// The goal celebration, on the celebration camera: for 2.5 s one side's
// celebration player runs and cheers in front of this camera while the
// match camera is off.
class GoalCeleberationManager : public platform::Component {
 public:
  static constexpr float kLength = 2.5f;

  // 0: the human team's celebration player, 1: the computer team's.
  std::vector<platform::Ref<platform::GameObject>> players;
  platform::Ref<platform::Camera> mCamera;  // the match camera
  int globlePlayerIndex = 0;                // the celebration in progress
  static inline platform::Ref<GoalCeleberationManager> manager;  // the scene's one manager

  // Starts side `PlayerIndex`'s celebration on the scene's manager, if there is one.
  static void PlayCeleberation(int PlayerIndex);
  void PlayCAnimations(int i);
  void Reset();

  void Awake() override;
  void Start() override;

 private:
  void SetOwnCamera(bool on);
};
