/*
 * Owns the SDL_mixer device and hands out its channels. Open() starts the audio subsystem, fixes
 * the format and applies the listener's volume and pause; a caller then takes a channel with
 * AcquireChannel(), plays clips on it with Start(), and gives it back with ReleaseChannel(). One
 * DeviceState holds the open flag, the channel table and the decoded chunks. With the device
 * closed, channel calls do nothing or report failure.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerLibrary.h"
#include "platform/audio/Voice.h"
#include "platform/core/Debug.h"

namespace platform {
namespace {

struct DeviceState {
  bool open = false;
  AudioDeviceSpec spec;
  int frameBytes = 0;
  std::vector<bool> used;                     // by channel
  std::map<std::string, Mix_Chunk*> chunks;  // decoded clips by path; null: undecodable
};

// Never destroyed: sources on objects that outlive main() still release
// their channels into it.
DeviceState& State() {
  static DeviceState* state = new DeviceState;
  return *state;
}

const mixer::Functions& Mix() { return mixer::Get(); }

// Written on the audio thread and read from others, hence atomic. Relaxed order is enough because
// no other data is published through it.
std::atomic<long long> gMixedFrames{0};

// Runs on the audio thread after each mix.
void CountMixed(void*, Uint8*, int len) {
  // Bytes to frames: stereo floats take 8 bytes a frame, so a 4096-byte buffer adds 512.
  gMixedFrames.fetch_add(len / State().frameBytes, std::memory_order_relaxed);
}

// Maps 0..1 onto the mixer's 0..128 and clamps the rest: 0.5 gives 64, 1.5 gives 128.
int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// A failed decode is remembered as null, so its error is logged once while the device stays open.
// The map owns the chunks until Close() frees them.
Mix_Chunk* ChunkFor(const AudioClip& clip) {
  auto& chunks = State().chunks;
  auto it = chunks.find(clip.path);
  if (it != chunks.end()) return it->second;
  Mix_Chunk* chunk = Mix().LoadWAV_RW(SDL_RWFromFile(clip.path.c_str(), "rb"), 1);
  if (!chunk) Debug::LogError("AudioClip: cannot decode " + clip.path + ": " + Mix_GetError());
  chunks.emplace(clip.path, chunk);
  return chunk;
}

bool Valid(int channel) {
  auto& s = State();
  return s.open && channel >= 0 && channel < static_cast<int>(s.used.size());
}

}  // namespace

namespace AudioDevice {

bool Open(std::string* error, const AudioDeviceSpec& spec) {
  auto& s = State();
  // An already open device keeps its format; the new spec is ignored.
  if (s.open) return true;
  if (!mixer::Load(error)) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    *error = SDL_GetError();
    return false;
  }
  Mix().Init(MIX_INIT_OGG);
  // No allowed changes: SDL converts to whatever the hardware wants, so the
  // mixer always works in this one format.
  if (Mix().OpenAudioDevice(spec.frequency, AUDIO_F32SYS, spec.channels, spec.bufferFrames, nullptr, 0) != 0) {
    *error = Mix_GetError();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // Set before the listener's state is applied below, because SetMasterVolume() and PauseAll() do
  // nothing while the flag is false.
  s.open = true;
  s.spec = spec;
  // Has to be known before CountMixed is installed, since it divides by it.
  s.frameBytes = static_cast<int>(sizeof(float)) * spec.channels;
  s.used.assign(static_cast<size_t>(Mix().AllocateChannels(16)), false);
  gMixedFrames = 0;
  Mix().SetPostMix(CountMixed, nullptr);
  // The listener may have been set before there was a device.
  SetMasterVolume(AudioListener::volume());
  if (AudioListener::pause()) PauseAll();
  return true;
}

void Close() {
  auto& s = State();
  if (!s.open) return;
  // Playback stops before the chunks are freed, as a playing channel still reads from its chunk.
  Mix().HaltChannel(-1);
  Mix().SetPostMix(nullptr, nullptr);
  for (auto& [path, chunk] : s.chunks)
    if (chunk) Mix().FreeChunk(chunk);
  s.chunks.clear();
  s.used.clear();
  // The channel table is empty by now, so a late release of an old channel number fails Valid()
  // and is ignored.
  Voice::DeviceClosed();
  Mix().CloseAudio();
  Mix().Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.open = false;
}

bool IsOpen() { return State().open; }
long long MixedFrames() { return gMixedFrames.load(std::memory_order_relaxed); }
AudioDeviceSpec OpenSpec() { return State().spec; }

// Takes the lowest free channel, or doubles the pool when none is left: with 16 in use it asks for
// 32 and returns channel 16. Gives -1 when the device is closed or the mixer adds no channels.
int AcquireChannel() {
  auto& s = State();
  if (!s.open) return -1;
  auto it = std::find(s.used.begin(), s.used.end(), false);
  if (it == s.used.end()) {
    size_t n = s.used.size();
    s.used.resize(static_cast<size_t>(Mix().AllocateChannels(static_cast<int>(n * 2))), false);
    if (s.used.size() <= n) return -1;
    it = s.used.begin() + static_cast<long>(n);
  }
  *it = true;
  return static_cast<int>(it - s.used.begin());
}

void ReleaseChannel(int channel) {
  if (!Valid(channel)) return;
  // Silenced before it is marked free, so the next owner does not inherit a sound still playing.
  Mix().HaltChannel(channel);
  State().used[static_cast<size_t>(channel)] = false;
}

bool Start(int channel, const AudioClip& clip, bool loop, float volume) {
  if (!Valid(channel)) return false;
  Mix_Chunk* chunk = ChunkFor(clip);
  if (!chunk) return false;
  // Set before playing, so the sound does not begin at the volume the channel last had.
  Mix().Volume(channel, MixVolume(volume));
  // The loop count is of extra plays: -1 repeats until halted, 0 plays once.
  return Mix().PlayChannel(channel, chunk, loop ? -1 : 0) == channel;
}

void Halt(int channel) {
  if (Valid(channel)) Mix().HaltChannel(channel);
}
bool Busy(int channel) { return Valid(channel) && Mix().Playing(channel); }
void SetVolume(int channel, float volume) {
  if (Valid(channel)) Mix().Volume(channel, MixVolume(volume));
}
void SetMasterVolume(float volume) {
  if (State().open) Mix().MasterVolume(MixVolume(volume));
}
void PauseAll() {
  if (State().open) Mix().Pause(-1);
}
void ResumeAll() {
  if (State().open) Mix().Resume(-1);
}

}  // namespace AudioDevice

}  // namespace platform
