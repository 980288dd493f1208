#pragma once
#include "players/HumanFieldPlayer.h"

// The human field player of the stamina scenes: the shared field player
// with a sprint bar that shrinks while the player sprints and a sprint
// effect shown while it sprints with the ball. It has no keyboard steering;
// P passes on every frame it is held. A half's end does not freeze it (its
// own `noControls` is set by nobody in a match), nor do the pause and
// half-time flags stop its controls; it walks home before either side's
// kick-off, and its shots are not counted in the match's tally.
//
// Throw-ins: a `Player` beside it (kept switched off) is what the throw-in
// handler stands in for. When the handler gives control back it switches
// that `Player` on; this one switches it off again the same frame, so one
// component drives the player.
class Playernew final : public HumanFieldPlayer {
 public:
  static inline bool noControls = false;

  platform::Ref<platform::GameObject> sprintbar;  // its local z scale shrinks while sprinting
  platform::Ref<platform::GameObject> acb;        // the sprint effect

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnGUI() override;

  static constexpr float kBarShrink = 0.015f;  // of the bar's z scale per second of sprint
  static constexpr const char* kPassKey = "p";

 private:
  void HandOverThrowIn();
  void SprintWithBar();
  void ShowEffect(bool on);
};
