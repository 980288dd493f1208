/*
 * Works out a sound's state and position from the listener's clock, and drives a mixer channel
 * alongside when the device is open. Each voice adds itself to one shared list, through which a
 * release or a closing device reaches it. play() starts the channel at once or, under a paused
 * listener, leaves that to ReleaseAll.
 */
#include "platform/audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"

namespace platform {
namespace {
// Never destroyed, like the device state: voices may outlive main().
std::vector<Voice*>& All() {
  static auto* voices = new std::vector<Voice*>;
  return *voices;
}
}  // namespace

Voice::Voice() { All().push_back(this); }

Voice::~Voice() {
  stop();
  AudioDevice::ReleaseChannel(channel_);
  std::erase(All(), this);
}

void Voice::play(std::shared_ptr<const AudioClip> clip, bool loop, float volume) {
  stop();
  if (!clip) return;
  clip_ = std::move(clip);
  loop_ = loop;
  volume_ = volume;
  started_ = true;
  // The clock stands still in a pause. Paused at 10 and played at real time 12, this stores 10;
  // after a release at 15 the clock reads 15 - 5 = 10, so elapsed is 0.
  startedAt_ = AudioListener::Clock();
  waitingForRelease_ = AudioListener::pause();
  if (!waitingForRelease_) startChannel();
}

void Voice::startChannel() {
  if (!AudioDevice::IsOpen()) return;
  if (channel_ < 0) channel_ = AudioDevice::AcquireChannel();
  AudioDevice::Start(channel_, *clip_, loop_, volume_);
}

void Voice::stop() {
  started_ = false;
  waitingForRelease_ = false;
  AudioDevice::Halt(channel_);
}

double Voice::elapsed() const { return AudioListener::Clock() - startedAt_; }

bool Voice::playing() const {
  if (!started_) return false;
  return loop_ ? clip_->length > 0 : elapsed() < clip_->length;
}

float Voice::time() const {
  if (!playing()) return 0;
  double t = elapsed();
  // A 2 s loop with 5 s elapsed gives 1. playing() has already ruled out a zero length.
  return static_cast<float>(loop_ ? std::fmod(t, static_cast<double>(clip_->length)) : t);
}

void Voice::setVolume(float volume) {
  volume_ = volume;
  AudioDevice::SetVolume(channel_, volume);
}

bool Voice::finished() const { return !playing() && !AudioDevice::Busy(channel_); }

void Voice::PauseAll() { AudioDevice::PauseAll(); }

void Voice::ReleaseAll() {
  AudioDevice::ResumeAll();
  for (Voice* v : All())
    if (v->waitingForRelease_) {
      v->waitingForRelease_ = false;
      if (v->playing()) v->startChannel();
    }
}

void Voice::DeviceClosed() {
  for (Voice* v : All()) v->channel_ = -1;
}

}  // namespace platform
