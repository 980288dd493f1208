#pragma once
#include "platform/core/Component.h"

// A score label: both counts as "a - b" in the order the view shows the
// sides, or one side's count on a label that moves to that side's place.
class ScoreFieldController : public platform::Component {
 public:
  // Viewport x of the left and right counts of the scoreboard.
  static constexpr float kLeftX = 0.54f, kRightX = 0.585f;

  bool playerGoals = false;    // shows the human team's count
  bool oppositeGoals = false;  // shows the computer team's count

  void FixedUpdate() override;

 private:
  void MoveTo(float x) const;
};
