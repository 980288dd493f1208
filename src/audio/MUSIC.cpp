/*
 * The first copy to reach Start claims `au`; a later one destroys its whole game object.
 */
#include "audio/MUSIC.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"

using namespace platform;

REGISTER_COMPONENT(MUSIC) {}

void MUSIC::Start() {
  if (!au) {
    DontDestroyOnLoad(gameObject());
    au = this;
  } else {
    Destroy(gameObject());
  }
}
