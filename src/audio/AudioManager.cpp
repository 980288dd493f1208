/*
 * Holds the game's sound sources and the two switches that gate them. Awake makes the first copy
 * the shared `au`; Start then loads the switches, or stores them as on in a first run, and
 * schedules the main menu. The named play calls go through PlayEffect or the music check, while
 * the stop calls share StopSource, which ignores the switches. Changing a switch field affects
 * later calls only, until Save stores it.
 */
#include "audio/AudioManager.h"

#include "menus/SavedKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"

using namespace platform;

// LoadMainMenu is not registered by name, as Start schedules it through its member pointer.
REGISTER_COMPONENT(AudioManager) {
  r.field("backgroundMusic", &AudioManager::backgroundMusic)
      .field("footballKicked", &AudioManager::footballKicked)
      .field("pauseWhistle", &AudioManager::pauseWhistle)
      .field("resumeWhistle", &AudioManager::resumeWhistle)
      .field("restartWhistle", &AudioManager::restartWhistle)
      .field("onGoal", &AudioManager::onGoal)
      .field("onMiss", &AudioManager::onMiss)
      .field("onButtonClick", &AudioManager::onButtonClick)
      .field("onMatchStart", &AudioManager::onMatchStart)
      .field("isMusicOn", &AudioManager::isMusicOn)
      .field("isSFXOn", &AudioManager::isSFXOn)
      .method("PlayKickSound", &AudioManager::PlayKickSound)
      .method("PlayButtonClickSound", &AudioManager::PlayButtonClickSound)
      .method("PlayResumeWhistle", &AudioManager::PlayResumeWhistle)
      .method("PlayRestartWhistle", &AudioManager::PlayRestartWhistle)
      .method("PlayPauseWhistle", &AudioManager::PlayPauseWhistle)
      .method("PlayOnGoalRoar", &AudioManager::PlayOnGoalRoar)
      .method("StopOnGoalRoar", &AudioManager::StopOnGoalRoar)
      .method("PlayAudienceSound", &AudioManager::PlayAudienceSound)
      .method("StopAudienceSound", &AudioManager::StopAudienceSound)
      .method("PlayOnMissRoar", &AudioManager::PlayOnMissRoar)
      .method("PlayBackgroundMusic", &AudioManager::PlayBackgroundMusic)
      .method("StopBackgroundMusic", &AudioManager::StopBackgroundMusic)
      .method("Save", &AudioManager::Save);
}

namespace {
// Exists only so that its initialiser runs at program start and adds the reset. `au` is static and
// outlives any scene; a reset must empty it, or the next Awake would find it taken.
const bool kReset = [] {
  Statics::AddReset([] { AudioManager::au.reset(); });
  return true;
}();
}  // namespace

void AudioManager::Awake() {
  if (au) return;  // a later copy stays idle; callers only ever use the first
  au = this;
  DontDestroyOnLoad(gameObject());
}

void AudioManager::Start() {
  // `jtsounds` marks that the switches have been stored before, which tells a first run from a
  // player who turned both off.
  if (SavedKeys::jtsounds.IsOn()) {
    isMusicOn = SavedKeys::isMusicOn.IsOn();
    isSFXOn = SavedKeys::isSFXOn.IsOn();
  } else {
    SavedKeys::jtsounds.Set(true);
    SavedKeys::isMusicOn.Set(true);
    SavedKeys::isSFXOn.Set(true);
    // Marker and switches are flushed together, so the next start reads these values instead of
    // the defaults.
    SavedKeys::Flush();
    isMusicOn = true;
    isSFXOn = true;
  }
  Invoke<&AudioManager::LoadMainMenu>(kMainMenuDelay);
}

// Silent before a copy has claimed `au`, with effects off, or when the source is missing.
void AudioManager::PlayEffect(const Ref<AudioSource>& source) const {
  if (!au || !isSFXOn) return;
  if (AudioSource* s = source.get()) s->Play();
}

// Leaves the switches out, so a sound begun before its switch went off can still be stopped.
void AudioManager::StopSource(const Ref<AudioSource>& source) {
  if (!au) return;
  if (AudioSource* s = source.get()) s->Stop();
}

void AudioManager::PlayKickSound() { PlayEffect(footballKicked); }
void AudioManager::PlayButtonClickSound() { PlayEffect(onButtonClick); }
void AudioManager::PlayResumeWhistle() { PlayEffect(resumeWhistle); }
void AudioManager::PlayRestartWhistle() { PlayEffect(restartWhistle); }
void AudioManager::PlayPauseWhistle() { PlayEffect(pauseWhistle); }
void AudioManager::PlayOnGoalRoar() { PlayEffect(onGoal); }
// The crowd follows the effects switch, not the music one.
void AudioManager::PlayAudienceSound() { PlayEffect(onMatchStart); }
void AudioManager::PlayOnMissRoar() { PlayEffect(onMiss); }
void AudioManager::StopOnGoalRoar() { StopSource(onGoal); }
void AudioManager::StopAudienceSound() { StopSource(onMatchStart); }

void AudioManager::PlayBackgroundMusic() {
  if (!au || !isMusicOn) return;
  AudioSource* s = backgroundMusic.get();
  // Play on a running source would start the track over, so repeated calls leave it alone.
  if (s && !s->isPlaying()) s->Play();
}

void AudioManager::StopBackgroundMusic() { StopSource(backgroundMusic); }

// Callers set the fields first, then call this; the marker needs no rewrite, since Start has seen
// to it.
void AudioManager::Save() {
  SavedKeys::isMusicOn.Set(isMusicOn);
  SavedKeys::isSFXOn.Set(isSFXOn);
  SavedKeys::Flush();
}

void AudioManager::LoadMainMenu() { SceneManager::LoadScene("MainMenu"); }
