/*
 * Finds sound files by id and measures how long they play. AudioClips::Get() looks in the cache
 * first; on a miss Read() picks the file through FindFile(), measures it with the WAV or Ogg
 * routine, and the outcome is stored, null included. Exists() shares the file search but bypasses
 * the cache, and it also answers for the "audio" asset kind registered at static initialisation.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/Debug.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// Looked up in this order when a scene names "kick".
constexpr const char* kExtensions[] = {".wav", ".ogg"};

// Ids are file stems: a separator or a leading dot would reach outside the folder.
bool ValidId(const std::string& id) {
  // So "kick" passes while "", "../kick" and "a/b" do not. A NUL is refused because c_str() would
  // end the path there, and another file than the one named would be opened.
  return !id.empty() && id[0] != '.' && id.find_first_of("/\\") == std::string::npos &&
         id.find('\0') == std::string::npos;
}

// SDL's file access also reaches into a phone's app bundle, where plain stdio cannot.
bool CanOpen(const std::string& path) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) return false;
  SDL_RWclose(rw);
  return true;
}

std::string FindFile(const std::string& id) {
  if (!ValidId(id)) return {};
  std::string base = AudioClips::Directory() + "/" + id;
  // The first match wins: with both kick.wav and kick.ogg present, the .wav is used.
  for (const char* ext : kExtensions)
    if (CanOpen(base + ext)) return base + ext;
  return {};
}

bool WavLength(const std::string& path, float* seconds, std::string* error) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  // The 1 tells SDL to close the stream itself, on failure too.
  if (!SDL_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1, &spec, &data, &bytes)) {
    *error = SDL_GetError();
    return false;
  }
  // Only the format and the byte count are needed from here on, and both live outside the buffer.
  SDL_FreeWAV(data);
  // Bytes per frame, one sample for each channel: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400
  // bytes are 44100 frames, or 1 second at 44100 Hz.
  int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) {
    *error = "no samples";
    return false;
  }
  *seconds = static_cast<float>(static_cast<double>(bytes / frameBytes) / spec.freq);
  return true;
}

bool OggLength(const std::string& path, float* seconds, std::string* error) {
  size_t size = 0;
  void* file = SDL_LoadFile(path.c_str(), &size);
  if (!file) {
    *error = SDL_GetError();
    return false;
  }
  int code = 0;
  // The decoder reads from this buffer without copying it, so the buffer is freed only after
  // stb_vorbis_close().
  stb_vorbis* v = stb_vorbis_open_memory(static_cast<const unsigned char*>(file), static_cast<int>(size), &code, nullptr);
  bool ok = v != nullptr;
  if (ok) {
    stb_vorbis_info info = stb_vorbis_get_info(v);
    // Counted per channel, so dividing by the sample rate alone gives seconds.
    unsigned frames = stb_vorbis_stream_length_in_samples(v);
    ok = info.sample_rate > 0;
    if (ok) *seconds = static_cast<float>(static_cast<double>(frames) / info.sample_rate);
    stb_vorbis_close(v);
  }
  SDL_free(file);
  if (!ok) *error = "not an Ogg Vorbis file (stb_vorbis error " + std::to_string(code) + ")";
  return ok;
}

// Every clip read so far by its path, including failures (null), so a
// missing sound is reported once rather than on every kick.
struct ClipCache {
  std::map<std::string, std::shared_ptr<const AudioClip>> clips;
};
// Kept in the engine context's state rather than in a static here, so the clips belong to the
// current context.
std::map<std::string, std::shared_ptr<const AudioClip>>& Cache() { return EngineContext::Get().state<ClipCache>().clips; }

std::shared_ptr<const AudioClip> Read(const std::string& id) {
  std::string path = FindFile(id);
  if (path.empty()) {
    Debug::LogError("AudioClip: no sound \"" + id + "\" in " + AudioClips::Directory() + " (.wav or .ogg)");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>(AudioClip{id, path, 0});
  std::string error;
  bool ok = path.ends_with(".ogg") ? OggLength(path, &clip->length, &error) : WavLength(path, &clip->length, &error);
  if (!ok) {
    Debug::LogError("AudioClip: cannot read " + path + ": " + error);
    return nullptr;
  }
  return clip;
}

const bool kRegistered = [] {
  Assets::RegisterKind("audio", [](const std::string& id) { return AudioClips::Exists(id); });
  return true;
}();

}  // namespace

namespace AudioClips {
std::string Directory() { return Runtime::Get().assetRoot + "/audio"; }

bool Exists(const std::string& id) { return !FindFile(id).empty(); }

std::shared_ptr<const AudioClip> Get(const std::string& id) {
  if (id.empty()) return nullptr;
  // The directory is part of the key, so the same id under another asset root is read afresh.
  std::string key = Directory() + "/" + id;
  auto it = Cache().find(key);
  // A failed Read() is stored as null, so a file added later goes unnoticed until Forget().
  if (it == Cache().end()) it = Cache().emplace(key, Read(id)).first;
  return it->second;
}

void Forget() { Cache().clear(); }
}  // namespace AudioClips

}  // namespace platform
