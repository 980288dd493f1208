#pragma once
#include "opponents/OpponentFieldPlayer.h"

// A computer defender: works in front of its own goal (ball x > 28) and
// holds its home spot while the ball is elsewhere. `isMoving` (inherited)
// is what the ball reads to roll under a running holder.
class AI_DefenderScript : public OpponentFieldPlayer {
 public:
  // Formation slots, class-wide; held by a defender for as long as it exists.
  static inline bool Position1Available = true;
  static inline bool Position2Available = true;
  static inline bool Position3Available = true;

  TransformList defenders;    // every "AIDefender", this one included
  TransformList midfielders;  // every "AIMidfiielder": pass receivers only

  AI_DefenderScript() : OpponentFieldPlayer(kDefenderLine) {}

 protected:
  void FillLists() override;
  const TransformList& Line() const override { return defenders; }
  ReceiverLists Receivers() const override { return {&defenders, &midfielders}; }
};
