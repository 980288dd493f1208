#pragma once
#include "platform/core/Component.h"

// The score and time group: off the screen while the back-key pause is on.
// Its labels are screen elements, so moving the group moves them all.
class ScoreTimeGuiController : public platform::Component {
 public:
  static constexpr float kShownHeight = 0, kHiddenHeight = 2;

  float yPosition = 0;  // not used

  void Update() override;
};
