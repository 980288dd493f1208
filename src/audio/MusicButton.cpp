/*
 * Redraws its image from the shared music switch on each update; a toggle flips and saves that
 * switch, then stops or starts the music.
 */
#include "audio/MusicButton.h"

#include "audio/AudioManager.h"
#include "audio/ToggleImage.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(MusicButton) {
  r.field("onTexture", &MusicButton::onTexture).field("offTexture", &MusicButton::offTexture);
}

void MusicButton::Update() {
  if (AudioManager* au = AudioManager::au.get()) ShowToggleImage(*this, au->isMusicOn, onTexture, offTexture);
}

void MusicButton::Toggle() {
  AudioManager* au = AudioManager::au.get();
  if (!au) return;
  au->isMusicOn = !au->isMusicOn;
  au->Save();
  if (!au->isMusicOn) {
    au->StopBackgroundMusic();
  } else {
    // Works only after the flip above, since PlayBackgroundMusic checks the switch.
    au->PlayBackgroundMusic();
    platform::AudioListener::setVolume(1);
  }
}
