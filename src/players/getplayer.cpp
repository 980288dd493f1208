/*
 * Copies the followed player's x and z onto this object every frame, keeping its own height; with
 * no player it stays put.
 */
#include "players/getplayer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(getplayer) { r.field("player", &getplayer::player); }

void getplayer::Update() {
  const platform::Transform* followed = player.get();
  if (!followed) return;
  platform::Transform* self = transform();
  const platform::Vector3 at = followed->position();
  self->setPosition({at.x, self->position().y, at.z});
}
