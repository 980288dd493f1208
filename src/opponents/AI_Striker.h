#pragma once
#include "opponents/OpponentFieldPlayer.h"

// A computer striker: supports in the middle, chases in the human half and
// takes the computer side's restart pass (`MakeAPassMethod`).
class AI_Striker : public OpponentFieldPlayer {
 public:
  static inline bool Position1Available = true;
  static inline bool Position2Available = true;
  static inline bool Position3Available = true;
  static inline bool Position4Available = true;
  // The impulse of a striker pass, class-wide: soft for a scene's first pass,
  // firmer once a pass's tail has run out. Every striker's start-up resets it.
  static inline float opponentPassSpeed = kStrikerLine.passImpulse;

  TransformList strikers;  // every "AIStriker", this one included: chaser election and receivers

  AI_Striker() : OpponentFieldPlayer(kStrikerLine) {}
  using OpponentFieldPlayer::TeamHasTheBall;

  // The restart pass (kick-off, restart after a human goal): picks the
  // receiver and starts "pase" at once, kicks 0.3 s later wherever the ball
  // lies; with no receiver nothing happens.
  void MakeAPassMethod() { StartSequence(MakeAPass()); }

  void Start() override;

 protected:
  void FillLists() override;
  const TransformList& Line() const override { return strikers; }
  ReceiverLists Receivers() const override { return {&strikers, nullptr}; }
  float PassImpulse() const override { return opponentPassSpeed; }
  void OnPassTail() override { opponentPassSpeed = rules_.passImpulseAfterTail; }
};
