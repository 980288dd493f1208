/*
 * Draws the service's effects switch on the button at each update; a toggle flips and saves the
 * switch, and the next update shows the change.
 */
#include "audio/SFXButton.h"

#include "audio/AudioManager.h"
#include "audio/ToggleImage.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(SFXButton) {
  r.field("onTexture", &SFXButton::onTexture).field("offTexture", &SFXButton::offTexture);
}

void SFXButton::Update() {
  if (AudioManager* au = AudioManager::au.get()) ShowToggleImage(*this, au->isSFXOn, onTexture, offTexture);
}

// Only the switch changes: no sound starts or stops.
void SFXButton::Toggle() {
  AudioManager* au = AudioManager::au.get();
  if (!au) return;
  au->isSFXOn = !au->isSFXOn;
  au->Save();
}
