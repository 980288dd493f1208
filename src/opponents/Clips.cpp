#include "opponents/Clips.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"

namespace clips {

namespace {
platform::Animation* Of(platform::GameObject* go) { return go ? go->GetComponent<platform::Animation>() : nullptr; }

// The animation looks clips up by std::string: each name is made one once,
// not on every call of every frame (most are too long to make without the heap).
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
const std::string& Name(const char* clip) {
  // Callers pass the same few literals: the pointer finds the name, the text confirms it.
  struct Seen {
    const char* at;
    const std::string* name;
  };
  static std::vector<Seen> seen;
  for (const Seen& s : seen)
    if (s.at == clip && *s.name == clip) return *s.name;
  static std::unordered_set<std::string, NameHash, std::equal_to<>> names;
  auto it = names.find(std::string_view(clip));
  if (it == names.end()) it = names.emplace(clip).first;
  if (seen.size() < 64) seen.push_back({clip, &*it});
  return *it;
}
}  // namespace

platform::AnimationState* Book::Find(platform::Animation* anim, const char* clip) {
  if (anim_.get() != anim || anim->statesVersion() != statesVersion_) {
    anim_ = anim;
    known_.clear();
  }
  for (const Known& k : known_)
    if (k.clip == clip) return k.state;
  platform::AnimationState* s = anim->state(clip);
  // The look-up may have made the states; what it found stands from here.
  statesVersion_ = anim->statesVersion();
  if (s) known_.push_back({clip, s});
  return s;
}

bool IsPlaying(platform::Animation* anim, const char* clip, Book& book) {
  if (!anim) return false;
  const platform::AnimationState* s = book.Find(anim, clip);
  return s && s->playing();
}

bool IsPlaying(platform::GameObject* go, const char* clip, Book& book) { return IsPlaying(Of(go), clip, book); }

bool IsPlaying(platform::GameObject* go, const char* clip) {
  platform::Animation* anim = Of(go);
  return anim && anim->IsPlaying(Name(clip));
}

void Play(platform::GameObject* go, const char* clip) {
  if (platform::Animation* anim = Of(go)) anim->Play(Name(clip));
}

void SetSpeed(platform::GameObject* go, const char* clip, float speed) {
  if (platform::Animation* anim = Of(go))
    if (platform::AnimationState* s = anim->state(Name(clip))) s->speed = speed;
}

}  // namespace clips
