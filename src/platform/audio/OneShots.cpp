// PlayClipAtPoint's sounds: voices the engine owns, each kept until it has
// finished sounding.
#include <list>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Statics.h"

namespace platform {
namespace {
// Never destroyed: a one-shot may still hold a channel when main() returns.
std::list<Voice>& OneShots() {
  static auto* voices = new std::list<Voice>;
  return *voices;
}

const bool kRegistered = [] {
  Statics::AddReset([] { OneShots().clear(); });
  return true;
}();
}  // namespace

void PlayClipAtPoint(const AudioClipRef& clip, Vector3, float volume) {
  auto& voices = OneShots();
  voices.remove_if([](const Voice& v) { return v.finished(); });
  auto data = AudioClips::Get(clip);
  if (!data) return;
  voices.emplace_back().play(std::move(data), false, volume);
}

}  // namespace platform
