#pragma once
#include "match/BallScript.h"
#include "platform/core/Component.h"

// A trigger volume along a touchline. The ball entering it is out: the side
// that did not touch it last throws in from where it crossed. Further balls
// are ignored until that throw-in is over.
class FoulTriggerController : public platform::Component {
 public:
  platform::Ref<BallScript> ballScript;

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
};
