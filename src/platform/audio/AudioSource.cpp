/*
 * Lets a scene object play a clip through one Voice, which does the timing and drives the mixer
 * channel. Enabling starts the clip only if playOnAwake is set, disabling stops it, and Update
 * passes on edits to the public volume field. Clip and loop are read in Play, so changing them
 * mid-sound has no effect until the next Play.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioClip.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace platform {

REGISTER_COMPONENT(AudioSource) {
  r.field("clip", &AudioSource::clip)
      .field("loop", &AudioSource::loop)
      .field("volume", &AudioSource::volume)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .method("Play", &AudioSource::Play)
      .method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
  // As in the usual engine: a source switched off, or on an inactive object, stays silent.
  if (!isActiveAndEnabled()) {
    Debug::LogWarning("AudioSource on \"" + (gameObject() ? gameObject()->name : std::string()) +
                      "\": cannot play while disabled or inactive");
    return;
  }
  // Recorded here so the next Update does not send the same volume again.
  appliedVolume_ = volume;
  voice_.play(AudioClips::Get(clip), loop, volume);
}

void AudioSource::Stop() { voice_.stop(); }
bool AudioSource::isPlaying() const { return voice_.playing(); }
float AudioSource::time() const { return voice_.time(); }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { voice_.stop(); }

void AudioSource::Update() {
  if (volume != appliedVolume_) {
    appliedVolume_ = volume;
    voice_.setVolume(volume);
  }
}

}  // namespace platform
