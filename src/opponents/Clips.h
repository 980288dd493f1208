#pragma once
#include <vector>

#include "platform/core/Ref.h"

namespace platform {
class Animation;
class AnimationState;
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
  platform::AnimationState* Find(platform::Animation* anim, const char* clip);

 private:
  struct Known {
    const char* clip;
    platform::AnimationState* state;
  };
  platform::Ref<platform::Animation> anim_;
  unsigned statesVersion_ = 0;
  std::vector<Known> known_;
};

bool IsPlaying(platform::Animation* anim, const char* clip, Book& book);
bool IsPlaying(platform::GameObject* go, const char* clip, Book& book);
bool IsPlaying(platform::GameObject* go, const char* clip);
void Play(platform::GameObject* go, const char* clip);
void SetSpeed(platform::GameObject* go, const char* clip, float speed);
}  // namespace clips
