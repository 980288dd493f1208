#pragma once
#include <string>

#include "platform/core/Component.h"

// The result label: one side's count, or "human - computer" with the
// computer's count in two digits (2 - 03). It turns red once the human team
// is behind.
class MatchResult : public platform::Component {
 public:
  bool ourTeamScore = true;
  bool opponentTeamScore = true;

  // What the label shows for these counts.
  static std::string ResultText(bool ourTeamScore, bool opponentTeamScore, int human, int computer);

  void FixedUpdate() override;
};
