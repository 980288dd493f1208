#pragma once
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"

// The game's one sound service, reached through `au`. Every sound of the game
// is played here; the music and effects switches gate it and are kept in the
// settings store. Lives in the start-up scene, survives every later load,
// and moves the game on to the main menu half a second after its first frame.
//
// Callers check `au` first: `if (AudioManager::au) AudioManager::au->PlayKickSound();`
class AudioManager : public platform::Component {
 public:
  static constexpr float kMainMenuDelay = 0.5f;

  platform::Ref<platform::AudioSource> backgroundMusic;
  platform::Ref<platform::AudioSource> footballKicked;
  platform::Ref<platform::AudioSource> pauseWhistle;    // end of a half
  platform::Ref<platform::AudioSource> resumeWhistle;   // kick-off
  platform::Ref<platform::AudioSource> restartWhistle;
  platform::Ref<platform::AudioSource> onGoal;          // the crowd's roar after a goal
  platform::Ref<platform::AudioSource> onMiss;
  platform::Ref<platform::AudioSource> onButtonClick;
  platform::Ref<platform::AudioSource> onMatchStart;    // the crowd during a match
  static inline platform::Ref<AudioManager> au;         // the live service; later copies stay idle
  bool isMusicOn = true;
  bool isSFXOn = true;

  // Effects: only with the effects switch on. Each starts its sound from the beginning.
  void PlayKickSound();
  void PlayButtonClickSound();
  void PlayResumeWhistle();
  void PlayRestartWhistle();
  void PlayPauseWhistle();
  void PlayOnGoalRoar();
  void PlayAudienceSound();
  void PlayOnMissRoar();
  // Stops work whatever the switches say.
  void StopOnGoalRoar();
  void StopAudienceSound();
  // Music: only with the music switch on, and never restarts music already playing.
  void PlayBackgroundMusic();
  void StopBackgroundMusic();
  // Stores both switches and flushes the store.
  void Save();
  void LoadMainMenu();

  void Awake() override;
  void Start() override;

 private:
  void PlayEffect(const platform::Ref<platform::AudioSource>& source) const;
  static void StopSource(const platform::Ref<platform::AudioSource>& source);
};
