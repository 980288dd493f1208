#include "opponents/Clips.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"

namespace clips {

namespace {
platform::Animation* Of(platform::GameObject* go) { return go ? go->GetComponent<platform::Animation>() : nullptr; }
constexpr size_t kKnownRoom = 32;
}  // namespace

platform::AnimationState* Book::FindListed(platform::Animation* anim, const char* clip) {
  if (anim_.get() != anim || anim->statesVersion() != statesVersion_) {
    anim_ = anim;
    known_.clear();
    slots_.fill({});
  }
  platform::AnimationState* s = nullptr;
  bool listed = false;
  for (const Known& k : known_)
    if (k.clip == clip) {
      s = k.state;
      listed = true;
      break;
    }
  if (!listed) {
    s = anim->state(clip);
    // The look-up may have made the states; what it found stands from here.
    statesVersion_ = anim->statesVersion();
    // Room for every clip a player asks for at once: the first look-ups of a
    // clip come mid-match, and growing one by one would allocate each time.
    if (known_.capacity() == 0) known_.reserve(kKnownRoom);
    if (s) known_.push_back({clip, s});
  }
  if (s) slots_[SlotOf(clip)] = {clip, s};
  return s;
}

platform::Animation* Book::LookUpAnimation(platform::GameObject* go) {
  platform::Animation* a = Of(go);
  kept_ = a;
  keptOn_ = go;
  return a;
}

bool IsPlaying(platform::GameObject* go, const char* clip, Book& book) { return IsPlaying(book.AnimationOf(go), clip, book); }
void Play(platform::GameObject* go, const char* clip, Book& book) { Play(book.AnimationOf(go), clip, book); }

bool IsPlaying(platform::GameObject* go, const char* clip) {
  platform::Animation* anim = Of(go);
  return anim && anim->IsPlaying(clip);
}

void Play(platform::GameObject* go, const char* clip) {
  if (platform::Animation* anim = Of(go)) anim->Play(clip);
}

void SetSpeed(platform::GameObject* go, const char* clip, float speed, Book& book) {
  if (platform::Animation* anim = book.AnimationOf(go))
    if (platform::AnimationState* s = book.Find(anim, clip)) s->speed = speed;
}

}  // namespace clips
