#pragma once
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/math/Math.h"

namespace platform {

// A sound player on an object. Play() always starts from the beginning.
class AudioSource : public Component {
 public:
  AudioClipRef clip;
  bool loop = false;
  float volume = 1;
  bool playOnAwake = false;

  void Play();
  void Stop();
  bool isPlaying() const;
};

// A one-shot at a point in the world.
void PlayClipAtPoint(const AudioClipRef& clip, Vector3 position, float volume = 1);

namespace AudioListener {
float volume();
void setVolume(float v);  // 0..1; 0 silences everything at once
bool pause();
void setPause(bool paused);
}  // namespace AudioListener

}  // namespace platform
