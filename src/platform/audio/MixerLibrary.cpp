#include "platform/audio/MixerLibrary.h"

#include <SDL.h>

#include <mutex>

namespace platform::mixer {
namespace {
// The names the library goes by: a desktop's versioned one, then the plain
// one a phone's package ships.
const char* const kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

Functions gFunctions;
bool gLoaded = false;
std::mutex gLoading;  // the app may load it ahead on its worker while the device opens
}  // namespace

bool Load(std::string* error) {
  std::lock_guard lock(gLoading);
  if (gLoaded) return true;
  void* library = nullptr;
  std::string reasons;
  for (const char* name : kLibraryNames) {
    library = SDL_LoadObject(name);
    if (library) break;
    reasons += std::string(reasons.empty() ? "" : "; ") + SDL_GetError();
  }
  if (!library) {
    *error = "cannot load SDL_mixer: " + reasons;
    return false;
  }
  Functions f;
#define PITCHSIDE_MIXER_RESOLVE(name)                                                      \
  f.name = reinterpret_cast<decltype(f.name)>(SDL_LoadFunction(library, "Mix_" #name));   \
  if (!f.name) {                                                                           \
    *error = "SDL_mixer has no Mix_" #name;                                                \
    SDL_UnloadObject(library);                                                             \
    return false;                                                                          \
  }
  PITCHSIDE_MIXER_FUNCTIONS(PITCHSIDE_MIXER_RESOLVE)
#undef PITCHSIDE_MIXER_RESOLVE
  gFunctions = f;
  gLoaded = true;
  return true;
}

const Functions& Get() { return gFunctions; }

}  // namespace platform::mixer
