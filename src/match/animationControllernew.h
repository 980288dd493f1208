#pragma once
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"

// Keys A, B and C pick one of three warm-up blends on the animator beside it.
class animationControllernew : public platform::Component {
 public:
  static constexpr float kBlend = 0.2f;
  static constexpr float kRepeat = 2;

  platform::Ref<platform::Animator> anim;
  float animValue = 0;  // not used

  void Idle();  // the repeating call: nothing to do

  void Start() override;
  void Update() override;

 private:
  void Warm(int which);
};
