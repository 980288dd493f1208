#pragma once
#include "platform/audio/Voice.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Math.h"

namespace platform {

// A sound player on an object. Play() always starts from the beginning.
// Deactivating the object (or disabling the source) stops it; activating it
// again plays a play-on-awake source from the start. Sources on kept objects
// play on across scene loads.
//
// isPlaying follows the clip's length on real (unscaled) time, held while the
// listener is paused, whether or not there is a sound device: a time scale of
// 0 does not stop a sound, and a headless run sees what a player would hear.
class AudioSource final : public Component {
 public:
  AudioClipRef clip;
  bool loop = false;     // read when the source starts
  float volume = 1;      // 0..1; a change applies on the next frame
  bool playOnAwake = false;

  void Play();
  void Stop();
  bool isPlaying() const;
  float time() const;  // seconds into the clip while playing, else 0

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Voice voice_;
  float appliedVolume_ = 1;
};

// A one-shot at a point in the world. It plays to its end whatever happens
// to the scene (loads included); the listener's volume and pause apply.
// Sounds are not placed in space, so the position only names where it was.
void PlayClipAtPoint(const AudioClipRef& clip, Vector3 position, float volume = 1);

// The global listener: master volume and pause for every source at once.
// The dump shows both under "listener".
namespace AudioListener {
float volume();
void setVolume(float v);  // 0..1; 0 silences everything at once
bool pause();
// Pauses every source; releasing resumes them where they were. A source
// started while paused waits, at its beginning, for the release.
void setPause(bool paused);
}  // namespace AudioListener

}  // namespace platform
