#pragma once
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Math.h"

// The match controller of the match scene, loaded once per half: resets the
// half on load, runs the clock while play runs, and ends the half once the
// clock passes 45:00 (the cup's result is recorded at full time).
// The flag names say the opposite of what they hold.
class InitGame : public platform::Component {
 public:
  static constexpr int kHalfLength = 2700;        // match seconds
  static constexpr float kTimeStep = 0.1f;        // game seconds per clock tick, in a half of 4.5 minutes
  static constexpr float kQuickTimeStep = 0.0025f;  // quick half: a tick every frame
  static inline const platform::Vector3 kPlace{-45.39893f, 4.642409f, 14.2863f};
  static constexpr float kPitch = 25.6506f;        // the view's tilt; the second half turns it by 180
  static constexpr const char* kFinalScene = "FinalCeleberation";

  // Played when a half ends. Named in code rather than in the scene, so the
  // layout also loads where the generated sounds are not built.
  platform::AudioClipRef timeOverSound{"horn"};
  static inline bool matchcomplete = false;  // the first half is over
  static inline bool halfComplete = false;   // the match is over
  float startTime = 0;        // game time when the scene loaded
  float matchTimeStep = kTimeStep;
  // Test mode, class-wide so `--quick-half` can set it before the scene loads.
  static inline bool quickHalf = false;
  float lasTime = 0;  // game time of the last clock tick
  // A half of another length than 4.5 minutes keeps what is left of each
  // interval, so its 2700 ticks add up to its length.
  bool keepsRemainder = false;

  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool HalfOver() const;
  bool TickDue(float now);
  void StopPlay() const;
  void EndHalf();
  void PlayTimeOver() const;
  bool ended_ = false;  // the once-only end-of-half steps have run
  // Seconds play has stood still with the clock on 45:00; a goal there is
  // counted 1.2 s after the ball goes in.
  static constexpr float kFullTimeSettle = 1.5f;
  float stoppedAtFullTime_ = 0;
  float playOwed_ = 0;  // seconds of play toward the next tick (kept remainders)
};
