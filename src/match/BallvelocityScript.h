#pragma once
#include "match/BallScript.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

// Zooms the match camera with possession and ball speed: in for a human
// carrier, out for a fast free ball.
class BallvelocityScript : public platform::Component {
 public:
  static constexpr float kRate = 7;  // units of distance per second
  static constexpr float kHumanCarrier = 15;
  static constexpr float kOtherCarrier = 20;
  static constexpr float kFastFree = 30;
  static constexpr float kSlowFree = 20;
  static constexpr float kFastSpeed = 5;  // a free ball faster than this is fast

  float camDistance = 30;  // the current follow distance
  platform::Ref<BallScript> bscript;
  platform::Ref<platform::GameObject> maincamera;

  void Start() override;
  void Update() override;
};
