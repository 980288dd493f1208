/*
 * Reduces two object references to one flag each frame: it reads true until both references
 * resolve, and Start computes it before the first Update.
 */
#include "match/OtherDialoguesActive.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(OtherDialoguesActive) {
  r.field("matchCompleted", &OtherDialoguesActive::matchCompleted)
      .field("halfCompleted", &OtherDialoguesActive::halfCompleted)
      .field("isOtherDialogueActive", &OtherDialoguesActive::isOtherDialogueActive);
}

void OtherDialoguesActive::Update() { isOtherDialogueActive = !matchCompleted || !halfCompleted; }
