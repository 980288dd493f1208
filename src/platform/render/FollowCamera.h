#pragma once
// Trails a target from `distance` back along the camera's own view axis:
// the camera keeps its orientation (a pitched view therefore also gains
// height) and never turns with the target, so a spinning ball does not spin
// the view. Turning the camera, or a rig it hangs from, moves it round the
// target at once; only the target's own motion is damped. Runs in LateUpdate.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace platform {

class GameObject;

class FollowCamera : public Component {
 public:
  Ref<GameObject> target;
  float distance = 30;  // written by the game every frame
  float damping = 6;    // how fast the view catches up with the target (1/s); 0 snaps
  Vector3 offset{0};    // world offset of the point looked at, from the target

  void LateUpdate() override;
  // The point the camera trails (the damped target position).
  Vector3 focus() const { return focus_; }
  void Snap();  // the next LateUpdate jumps straight to the target

 private:
  Vector3 focus_{0};
  bool placed_ = false;
};

}  // namespace platform
