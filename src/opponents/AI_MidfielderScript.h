#pragma once
#include "opponents/OpponentFieldPlayer.h"

// A computer midfielder: works in the middle (-30 < ball x < 30), supports
// ahead of or behind the ball by possession, and hands throw-ins to the
// OpponentFoulHandler on its object, which switches it back on afterwards.
class AI_MidfielderScript : public OpponentFieldPlayer {
 public:
  static inline bool Position1Available = true;
  static inline bool Position2Available = true;
  static inline bool Position3Available = true;
  static inline bool Position4Available = true;

  TransformList midfielders;  // every "AIMidfiielder", this one included: chaser election and receivers

  AI_MidfielderScript() : OpponentFieldPlayer(kMidfielderLine) {}
  using OpponentFieldPlayer::TeamHasTheBall;

 protected:
  void FillLists() override;
  const TransformList& Line() const override { return midfielders; }
  ReceiverLists Receivers() const override { return {&midfielders, nullptr}; }
};
