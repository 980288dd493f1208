#pragma once
// One sound as the game sees it: started, running, ended or stopped. Its time
// runs on the listener's clock (real time, held while the listener is
// paused), so isPlaying reads the same with or without a sound device; with
// a device open it also drives a mixer channel.
#include <memory>

#include "platform/audio/AudioClip.h"

namespace platform {

class Voice {
 public:
  Voice();
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  // Starts from the beginning (a playing voice restarts). A voice started
  // while the listener is paused waits, at time 0, for the release.
  void play(std::shared_ptr<const AudioClip> clip, bool loop, float volume);
  void stop();
  bool playing() const;
  float time() const;  // seconds into the clip
  void setVolume(float volume);
  // Ended and no longer sounding: a one-shot's slot may go.
  bool finished() const;

  // The listener's pause and release, and the device closing, reach every voice.
  static void PauseAll();
  static void ReleaseAll();
  static void DeviceClosed();

 private:
  void startChannel();
  double elapsed() const;

  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1;
  bool started_ = false;
  bool waitingForRelease_ = false;
  double startedAt_ = 0;  // on the listener clock
  int channel_ = -1;      // held while the device is open
};

namespace AudioListener {
// Real seconds since start-up, less the time spent paused.
double Clock();
}  // namespace AudioListener

}  // namespace platform
