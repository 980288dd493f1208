#pragma once
#include "platform/core/Component.h"

// The first scene: in the scene-based flow it shows for two seconds, then the
// start-up scene follows; the panel flow goes on to the start-up scene at once.
class Splash : public platform::Component {
 public:
  static constexpr float kShown = 2;  // seconds
  static constexpr int kStartupIndex = 1;

  void Awake() override;
  void Start() override;
  void LoadStartup();
};
