#pragma once
// The sound device behind the game's voices: SDL_mixer channels on one open
// output. Without it (headless runs, a machine with no sound, a phone whose
// audio is busy) nothing is heard and voices only keep time.
#include <string>

namespace platform {

struct AudioClip;

struct AudioDeviceSpec {
  int frequency = 44100;
  int channels = 2;
  int bufferFrames = 1024;  // about 23 ms at 44.1 kHz
};

namespace AudioDevice {
// Opens the output (float samples, so mixing many sources never wraps).
// False with the reason in `error` when there is no device.
bool Open(std::string* error, const AudioDeviceSpec& spec = {});
void Close();  // stops every channel and frees the decoded clips
bool IsOpen();
// Sample frames mixed since Open; tests and the benchmark measure by it.
long long MixedFrames();
AudioDeviceSpec OpenSpec();

// Channels, one per voice while it holds one. All of these do nothing
// while the device is closed.
int AcquireChannel();
void ReleaseChannel(int channel);
// Starts the clip from its beginning; false (logged once per file) when the
// device cannot decode it.
bool Start(int channel, const AudioClip& clip, bool loop, float volume);
void Halt(int channel);
bool Busy(int channel);  // the mixer is still sounding it (paused counts)
void SetVolume(int channel, float volume);
void SetMasterVolume(float volume);
void PauseAll();
void ResumeAll();
}  // namespace AudioDevice

}  // namespace platform
