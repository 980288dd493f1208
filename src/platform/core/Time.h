#pragma once

namespace platform {

// The game's clocks. Scaled time drives play, fixed steps, delayed calls and
// sequences; real time goes on while the game is paused.
struct TimeState {
  float time = 0;             // scaled seconds since start
  float deltaTime = 0;        // this frame's scaled seconds (fixedDeltaTime inside a fixed step)
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float timeScale = 1;
  float realtimeSinceStartup = 0;
  float fixedTime = 0;
  int frameCount = 0;
  float maximumDeltaTime = 1.0f / 3;  // a frame never owes more fixed steps than this
  bool inFixedStep = false;
};

namespace Time {
TimeState& State();
inline float time() { return State().time; }
inline float deltaTime() { return State().deltaTime; }
inline float unscaledDeltaTime() { return State().unscaledDeltaTime; }
inline float fixedDeltaTime() { return State().fixedDeltaTime; }
inline float timeScale() { return State().timeScale; }
void setTimeScale(float scale);  // negative or NaN is refused
inline float realtimeSinceStartup() { return State().realtimeSinceStartup; }
inline int frameCount() { return State().frameCount; }
}  // namespace Time

}  // namespace platform
