#pragma once
// The animate step of the frame (after LateUpdate): every live Animation and
// Animator moves its clips on by the frame's scaled time; bones are posed
// only while posing is on (the windowed renderer turns it on).
namespace platform::AnimationSystem {
void Advance(float dt);
void SetPosing(bool on);
bool posing();
}  // namespace platform::AnimationSystem
