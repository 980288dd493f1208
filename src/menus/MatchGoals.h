#pragma once
#include "platform/core/Component.h"

// One cup match's score on a cup screen, "02 - 01"; the label removes itself
// while the match has not been played.
class MatchGoals : public platform::Component {
 public:
  int matchnumber = 1;  // 1..7
  void Update() override;
};
