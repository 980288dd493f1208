#pragma once
#include <memory>
#include <string>

#include "platform/core/Fields.h"

namespace platform {

// A sound of the build's assets: <assetRoot>/audio/<id>.wav or .ogg, by id
// (the file stem, e.g. "kick"). Only its length is read up front; the sound
// device decodes the samples when it first plays the clip.
struct AudioClip {
  std::string id;
  std::string path;
  float length = 0;  // seconds
};

namespace AudioClips {
// Reads the clip on first use. Null, with one error line per id, when the
// file is missing or unreadable. Playing voices share the clip, so Forget()
// never pulls it from under them.
std::shared_ptr<const AudioClip> Get(const std::string& id);
inline std::shared_ptr<const AudioClip> Get(const AudioClipRef& ref) { return Get(ref.id); }
// Whether a file exists for the id; the "audio" asset kind asks this, so a
// scene naming a missing clip is refused.
bool Exists(const std::string& id);
std::string Directory();  // <assetRoot>/audio
// Forgets every clip read so far (tests that switch asset roots).
void Forget();
}  // namespace AudioClips

}  // namespace platform
