#pragma once
#include "match/BallScript.h"
#include "platform/core/Component.h"

// On the practice ground, brings a kicked ball back to its spot a while
// after the kick (time for it to reach the net), so the next shot can be taken.
class PracticeBallReturn final : public platform::Component {
 public:
  platform::Ref<BallScript> ball;
  float returnAfter = 3.5f;  // seconds of game time after the kick

  void Update() override;

 private:
  float kickedFor_ = 0;
};
