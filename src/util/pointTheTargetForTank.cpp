/*
 * Moves its object before turning the model, so a model parented to it is aimed from the new
 * place. Either half is skipped while a reference it needs is unset.
 */
#include "util/pointTheTargetForTank.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/math/Math.h"

using namespace platform;

REGISTER_COMPONENT(pointTheTargetForTank) {
  r.field("model", &pointTheTargetForTank::model)
      .field("player", &pointTheTargetForTank::player)
      .field("positionPlayer", &pointTheTargetForTank::positionPlayer);
}

// A target set beforehand wins; the lookup by name runs once, so an object created later is not
// picked up.
void pointTheTargetForTank::Start() {
  if (player) return;
  if (GameObject* target = Find(kDefaultTarget)) player = target->transform();
}

void pointTheTargetForTank::Update() {
  Transform* self = transform();
  if (Transform* follow = positionPlayer.get()) {
    Vector3 at = follow->position();
    self->setPosition({at.x, self->position().y, at.z});
  }
  Transform* target = player.get();
  Transform* turning = model.get();
  if (!target || !turning) return;
  Vector3 d = target->position() - turning->position();
  if (glm::dot(d, d) < 1e-12f) return;  // on top of it: no direction to face
  // At 1/60 s the factor is 0.5, half the remaining turn; at 1/30 s it is 1 and the turn is
  // completed.
  turning->setRotation(Slerp(turning->rotation(), LookRotation(d), Time::deltaTime() * kTurnRate));
}
