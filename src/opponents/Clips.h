#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "platform/anim/Animation.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}  // namespace platform

// The players' animation clips by name. Every clip plays in the mode that
// stops all others; an object without an animation component plays nothing.
namespace clips {

// One object's clip states, each looked up by name once: players ask after
// their clips many times a frame. Kept by name pointer (the names are
// constants); a clip the object lacks is looked up again on each ask.
class Book {
 public:
  platform::AnimationState* Find(platform::Animation* anim, const char* clip) {
    // A name's slot holds the last state found under it, so a hot clip is one
    // compare away; the list behind holds every state found.
    const Known& k = slots_[SlotOf(clip)];
    if (k.clip == clip && anim_.get() == anim && anim->statesVersion() == statesVersion_) return k.state;
    return FindListed(anim, clip);
  }
  // The object's animation component, as GetComponent finds it. One found
  // stays the first of its kind for as long as it lives (components are only
  // ever added after it), so only a missing or dead one is looked up again.
  // (Inside the callbacks of its own destruction it is still kept: no clip
  // is asked after from there.)
  platform::Animation* AnimationOf(platform::GameObject* go) {
    if (platform::Animation* a = kept_.get(); a && keptOn_ == go) return a;
    return LookUpAnimation(go);
  }

 private:
  struct Known {
    const char* clip = nullptr;
    platform::AnimationState* state = nullptr;
  };
  static constexpr size_t kSlots = 32;
  static size_t SlotOf(const char* clip) {
    const auto p = reinterpret_cast<uintptr_t>(clip);
    return (p ^ (p >> 5)) % kSlots;
  }
  platform::AnimationState* FindListed(platform::Animation* anim, const char* clip);
  platform::Animation* LookUpAnimation(platform::GameObject* go);

  platform::Ref<platform::Animation> anim_;
  unsigned statesVersion_ = 0;
  std::array<Known, kSlots> slots_{};
  std::vector<Known> known_;
  platform::Ref<platform::Animation> kept_;  // AnimationOf's, apart from anim_: the states go with anim_
  platform::GameObject* keptOn_ = nullptr;
};

inline bool IsPlaying(platform::Animation* anim, const char* clip, Book& book) {
  if (!anim) return false;
  const platform::AnimationState* s = book.Find(anim, clip);
  return s && s->playing();
}
// Plays `clip` through the book's state; a clip the object lacks goes by
// name, so its error is logged as ever.
inline void Play(platform::Animation* anim, const char* clip, Book& book) {
  if (!anim) return;
  if (platform::AnimationState* s = book.Find(anim, clip)) anim->Play(*s);
  else anim->Play(clip);
}
bool IsPlaying(platform::GameObject* go, const char* clip, Book& book);
void Play(platform::GameObject* go, const char* clip, Book& book);
bool IsPlaying(platform::GameObject* go, const char* clip);
void Play(platform::GameObject* go, const char* clip);
void SetSpeed(platform::GameObject* go, const char* clip, float speed, Book& book);
}  // namespace clips
