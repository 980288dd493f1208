#pragma once

namespace platform {

// The game's clocks. Scaled time drives play, fixed steps, delayed calls and
// sequences; real time goes on while the game is paused. The running totals
// are doubles: a float sum of 1/60 steps is frames off within an hour.
struct TimeState {
  double time = 0;            // scaled seconds since start
  float deltaTime = 0;        // this frame's scaled seconds (fixedDeltaTime inside a fixed step)
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  double realtimeSinceStartup = 0;
  double fixedTime = 0;
  int frameCount = 0;
  float maximumDeltaTime = 1.0f / 3;  // a frame never owes more fixed steps than this
  bool inFixedStep = false;
};

namespace Time {
TimeState& State();
// The game's timers are floats: they read the double sum, so they never drift.
inline float time() { return static_cast<float>(State().time); }
inline float deltaTime() { return State().deltaTime; }
inline float unscaledDeltaTime() { return State().unscaledDeltaTime; }
inline float fixedDeltaTime() { return State().fixedDeltaTime; }
inline float timeScale() { return State().timeScale; }
void setTimeScale(float scale);  // negative or NaN is refused
inline double realtimeSinceStartup() { return State().realtimeSinceStartup; }
inline int frameCount() { return State().frameCount; }
}  // namespace Time

}  // namespace platform
