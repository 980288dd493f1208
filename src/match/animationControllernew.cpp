/*
 * Sets three warm-up parameters on the Animator found at Start, one for each key that Update
 * polls.
 */
#include "match/animationControllernew.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"

using namespace platform;

REGISTER_COMPONENT(animationControllernew) {
  r.field("animValue", &animationControllernew::animValue);
}

void animationControllernew::Start() {
  anim = GetComponent<Animator>();
  InvokeRepeating<&animationControllernew::Idle>(kRepeat, kRepeat);
}

void animationControllernew::Idle() {}

void animationControllernew::Warm(int which) {
  Animator* a = anim.get();
  if (!a) return;
  const char* params[] = {"warmup1", "warmup2", "warmup3"};
  // Zeroing the other two leaves one blend up. With A and B both held, Update calls this for 0 and
  // then 1, so warmup2 wins.
  for (int i = 0; i < 3; ++i) a->SetFloat(params[i], i == which ? kBlend : 0);
}

void animationControllernew::Update() {
  const char* keys[] = {"a", "b", "c"};
  for (int i = 0; i < 3; ++i)
    if (Input::GetKey(keys[i])) Warm(i);
}
