#pragma once
// SDL_mixer, loaded when the sound device first opens rather than at start:
// its decoders bring some thirty shared libraries with them, which a run
// that never opens the device (headless, a test) would load and link at
// every start. Only the types come from its header here.
#include <SDL_mixer.h>

#include <string>

namespace platform::mixer {

#define PITCHSIDE_MIXER_FUNCTIONS(X)                                                                             \
  X(Init) X(Quit) X(OpenAudioDevice) X(CloseAudio) X(AllocateChannels) X(SetPostMix) X(LoadWAV_RW) X(FreeChunk) \
  X(PlayChannel) X(HaltChannel) X(Playing) X(Volume) X(MasterVolume) X(Pause) X(Resume)

// One pointer a function, named as the function without its Mix_.
struct Functions {
#define PITCHSIDE_MIXER_POINTER(name) decltype(&Mix_##name) name = nullptr;
  PITCHSIDE_MIXER_FUNCTIONS(PITCHSIDE_MIXER_POINTER)
#undef PITCHSIDE_MIXER_POINTER
};

// Loads the library once; false, with the library and the reason in
// `error`, when it or one of its functions is missing. The library stays
// loaded afterwards. Safe from any thread; a second caller waits for the first.
bool Load(std::string* error);
// The functions; every one is set once Load has succeeded.
const Functions& Get();

}  // namespace platform::mixer
