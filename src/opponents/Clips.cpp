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
