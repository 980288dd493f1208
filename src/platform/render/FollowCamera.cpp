/*
 * Places the object a set distance behind a focus point that eases towards the target, leaving its
 * rotation alone. Snap only clears a flag; the next LateUpdate with a live target then jumps
 * straight to the goal.
 */
#include "platform/render/FollowCamera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"

namespace platform {

REGISTER_COMPONENT(FollowCamera) {
  r.field("target", &FollowCamera::target)
      .field("distance", &FollowCamera::distance)
      .field("damping", &FollowCamera::damping)
      .field("offset", &FollowCamera::offset)
      .method("Snap", &FollowCamera::Snap);
}

void FollowCamera::Snap() { placed_ = false; }

void FollowCamera::LateUpdate() {
  GameObject* t = target.get();
  if (!t) return;
  Vector3 goal = t->transform()->position() + offset;
  if (!placed_ || damping <= 0) {
    focus_ = goal;
    placed_ = true;
  } else {
    // Frame-rate independent: the same share of the gap closes per second.
    float k = 1 - std::exp(-damping * Time::deltaTime());
    // With damping 5, one step of 0.1 s closes about 39% of the gap, and two steps of 0.05 s close
    // the same.
    focus_ += (goal - focus_) * k;
  }
  Transform* self = transform();
  self->setPosition(focus_ - self->forward() * distance);
}

}  // namespace platform
