#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// Keeps its object over `positionPlayer` on the ground plane and turns
// `model` toward `player`, smoothly.
class pointTheTargetForTank final : public platform::Component {
 public:
  platform::Ref<platform::Transform> model;
  platform::Ref<platform::Transform> player;
  platform::Ref<platform::Transform> positionPlayer;

  static constexpr const char* kDefaultTarget = "ZentakHelicopterApache";
  static constexpr float kTurnRate = 30;  // of the way per second

  void Start() override;
  void Update() override;
};
