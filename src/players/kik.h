#pragma once
#include "content/ClipNames.h"
#include "match/BallScript.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"

// The practice kicker: while K is held it starts a shot every frame, from
// its own object (its clips, its facing). Nothing raises the charge, so each
// shot leaves at the weakest charge, 0.3: 1500 and a 4.5-degree lift.
class kik final : public platform::Component {
 public:
  float progress = 0;
  platform::Ref<platform::GameObject> theBall;
  platform::Ref<BallScript> theBallScript;

  static constexpr const char* kKey = "k";
  static constexpr float kWindUp = 0.3f;
  static constexpr float kShotImpulse = 5000;
  static constexpr float kShotLift = 15;  // degrees at full charge
  static constexpr float kWeakestShot = 0.3f;
  static constexpr const char* kShot = clip_names::kShot;

  platform::Sequence KickTheBall();

  void Start() override;
  void Update() override;
};
