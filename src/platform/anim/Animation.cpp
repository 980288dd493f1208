/*
 * Plays named clips on one object. States are made from the clip sets on first need; Play,
 * PlayQueued and Stop change which of them play, AdvanceClips moves their time and starts the
 * queue, and ApplyPose then puts the shown clip on the bones. The playing count and index are a
 * cache over the states' playing flags, so code that flips a flag or reorders states must call
 * playingChanged. states_ and names_ run in parallel and must change together.
 */
#include "platform/anim/Animation.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

namespace platform {

REGISTER_COMPONENT(Animation) {
  r.field("clips", &Animation::clips).field("clip", &Animation::clip).field("playAutomatically", &Animation::playAutomatically);
  // alwaysAnimate is declared in Animated, so its member pointer has the base's type; the cast
  // makes it one of Animation like the others.
  r.field("alwaysAnimate", static_cast<bool Animation::*>(&Animation::alwaysAnimate));
}

void AnimationState::setTime(float t) {
  time_ = t;
  // Makes the next advance leave the time alone once; after that the clip moves on from here.
  held_ = true;
}

float AnimationState::clipTime() const {
  float len = length();
  if (len <= 0) return 0;
  // Only the shown point is wrapped or clamped, not time_: a 2 second loop at time 5 shows second
  // 1.
  return wrapMode == WrapMode::Loop ? Repeat(time_, len) : Clamp(time_, 0, len);
}

void Animation::ensureStates() const {
  if (loaded_) return;
  // The sets are read once; ids added to `clips` after this point make no states.
  loaded_ = true;
  ++statesVersion_;
  playingChanged();
  for (const AnimSetRef& ref : clips) {
    auto set = AnimationClips::Get(ref.id);  // a bad set has logged its own error
    if (!set) continue;
    for (const auto& c : set->clips) {
      if (find(c->name)) continue;  // the first set that names a clip wins
      auto s = std::make_unique<AnimationState>();
      UseClip(s->bound_, c);
      s->wrapMode = c->wrap;
      states_.push_back(std::move(s));
      names_.push_back(c->name);
    }
  }
}

void Animation::knowPlaying() const {
  if (playingKnown_) return;
  playingKnown_ = true;
  playingCount_ = 0;
  // Stays -1 when nothing plays; should several play, the highest index wins.
  lastPlaying_ = -1;
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i]->playing_) {
      ++playingCount_;
      lastPlaying_ = static_cast<int>(i);
    }
}

AnimationState* Animation::find(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return states_[i].get();
  return nullptr;
}

AnimationState* Animation::state(std::string_view name) {
  ensureStates();
  return find(name);
}

bool Animation::HasClip(std::string_view name) const {
  ensureStates();
  return find(name) != nullptr;
}

int Animation::GetClipCount() const {
  ensureStates();
  return static_cast<int>(states_.size());
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> c) {
  if (!c) return;
  ensureStates();
  if (AnimationState* old = find(c->name)) {
    // The queue and endedShown_ hold raw pointers to states, so they must let go of the old one
    // before it is destroyed below.
    std::erase(queue_, old);
    if (endedShown_ == old) endedShown_ = nullptr;
    const auto at = std::find_if(states_.begin(), states_.end(), [old](auto& s) { return s.get() == old; });
    // The position is worked out before states_ is erased, since that erase invalidates `at`.
    names_.erase(names_.begin() + (at - states_.begin()));
    states_.erase(at);
  }
  auto s = std::make_unique<AnimationState>();
  UseClip(s->bound_, std::move(c));
  // `c` has been moved from, so the clip is read through the state. The name view must also point
  // into the clip this state keeps.
  s->wrapMode = s->bound_.clip->wrap;
  names_.push_back(s->bound_.clip->name);
  states_.push_back(std::move(s));
  ++statesVersion_;
  // A replacement goes to the end and later states move down: replacing index 0 of 3 puts the new
  // clip at 2. The cached index would then point at the wrong state.
  playingChanged();
}

void Animation::AddClip(const std::string& name, float length, WrapMode wrap) {
  auto c = std::make_shared<AnimationClip>();
  c->name = name;
  c->length = length;
  c->wrap = wrap;
  AddClip(std::shared_ptr<const AnimationClip>(std::move(c)));
}

void Animation::Rebind() {
  // Only marks the bindings stale; the next ApplyPose or ShowClip finds the bones again.
  for (auto& s : states_) s->bound_.bound = false;
}

bool Animation::report(std::string_view name) {
  // Each missing name is logged once per component, as game code may ask for it every frame.
  if (reported_.find(name) == reported_.end()) {
    reported_.emplace(name);
    Debug::LogError("Animation on \"" + gameObject()->name + "\": no clip \"" + std::string(name) + "\"");
  }
  return false;
}

void Animation::start(AnimationState& s) {
  if (!s.playing_) playingChanged();
  s.playing_ = true;
  s.time_ = 0;
  // Drops any hold, so a start time must be written after the clip is started, not before.
  s.held_ = false;
}

void Animation::Start() {
  if (playAutomatically && !clip.empty()) Play(clip);
}

bool Animation::Play(std::string_view name) {
  AnimationState* s = state(name);
  if (!s) return report(name);
  return Play(*s);
}

bool Animation::Play(AnimationState& s) {
  // Game code plays its current clip again every frame: then nothing else plays.
  knowPlaying();
  // The count is tested first because lastPlaying_ may be -1, which is no valid index.
  const bool aloneAlready = playingCount_ == 1 && states_[lastPlaying_].get() == &s;
  if (!aloneAlready)
    for (auto& other : states_)
      if (other.get() != &s && other->playing_) {
        playingChanged();
        other->playing_ = false;
        other->time_ = 0;
      }
  // Happens even when the clip was already playing, so calling Play every frame keeps dropping
  // what PlayQueued added.
  queue_.clear();
  endedShown_ = nullptr;
  if (!s.playing_) start(s);
  return true;
}

bool Animation::PlayQueued(std::string_view name) {
  AnimationState* s = state(name);
  if (!s) return report(name);
  // Starts at once only when idle with nothing waiting; otherwise it would overtake clips queued
  // earlier.
  if (!isPlaying() && queue_.empty()) {
    start(*s);
    return true;
  }
  queue_.push_back(s);
  return true;
}

bool Animation::IsPlaying(std::string_view name) const {
  ensureStates();
  AnimationState* s = find(name);
  return s && s->playing_;
}

bool Animation::isPlaying() const {
  ensureStates();
  knowPlaying();
  return playingCount_ > 0;
}

void Animation::Stop() {
  playingChanged();
  for (auto& s : states_) {
    s->playing_ = false;
    s->time_ = 0;
    s->held_ = false;
  }
  queue_.clear();
  endedShown_ = nullptr;
}

void Animation::Stop(std::string_view name) {
  AnimationState* s = state(name);
  if (!s) return;
  if (s->playing_) playingChanged();
  s->playing_ = false;
  s->time_ = 0;
  s->held_ = false;
  std::erase(queue_, s);
}

void Animation::advance(AnimationState& s, float dt) {
  if (s.held_) {  // written this frame: shown where it was put
    s.held_ = false;
    return;
  }
  s.time_ += dt * s.speed;
  float len = s.length();
  switch (s.wrapMode) {
    case WrapMode::Loop: break;
    case WrapMode::Clamp: s.time_ = Clamp(s.time_, 0, len); break;
    case WrapMode::Once:
      // For a clip of length 1, a step from 0.98 to 1.01 ends it with endedAt_ at 1. Played
      // backwards from 0 it ends on its first step, so write a start time such as
      // setNormalizedTime(1) after Play.
      if (s.time_ >= len || s.time_ < 0) {
        // It reads as stopped and rewound at once; this frame still shows its last pose.
        endedAt_ = s.time_ < 0 ? 0 : len;
        playingChanged();
        s.playing_ = false;
        s.time_ = 0;
        endedShown_ = &s;
      }
      break;
  }
}

void Animation::AdvanceClips(float dt) {
  // Cleared on each advance, so an ended clip's last pose lasts one frame.
  endedShown_ = nullptr;
  knowPlaying();
  if (playingCount_ == 1) {
    advance(*states_[lastPlaying_], dt);
  } else if (playingCount_ > 1) {
    for (auto& sp : states_)
      if (sp->playing_) advance(*sp, dt);
  }
  // Only a Once clip ends by itself; behind a Loop or Clamp clip the queue waits until that clip
  // is stopped.
  if (!queue_.empty() && !isPlaying()) {
    AnimationState* next = queue_.front();
    queue_.pop_front();
    // Starts after the advance, so it shows time 0 this frame, in place of the ended clip's last
    // pose.
    start(*next);
  }
}

AnimationState* Animation::shown() const {
  knowPlaying();
  return lastPlaying_ >= 0 ? states_[lastPlaying_].get() : endedShown_;
}

void Animation::ApplyPose() {
  AnimationState* s = shown();
  if (!s) return;
  if (!s->bound_.bound) Bind(transform(), s->bound_);
  // An ended clip's time is already back at 0, so its pose comes from endedAt_. The playing_ test
  // covers a clip queued after itself, which must show its new start.
  ApplyClip(s->bound_, s == endedShown_ && !s->playing_ ? endedAt_ : s->clipTime());
}

// What shown() picks, found by its index in one walk (the replay asks every frame).
int Animation::shownClip(float* clipTime) const {
  knowPlaying();
  int index = lastPlaying_;
  if (index < 0 && endedShown_)
    for (size_t i = 0; i < states_.size(); ++i)
      if (states_[i].get() == endedShown_) index = static_cast<int>(i);
  *clipTime = 0;
  if (index < 0) return -1;
  const AnimationState* s = states_[index].get();
  *clipTime = s == endedShown_ && !s->playing_ ? endedAt_ : s->clipTime();
  return index;
}

void Animation::ShowClip(int index, float clipTime) {
  // Indexes are positions in states_, so a kept one names the same clip only while statesVersion()
  // is unchanged.
  if (index < 0 || index >= static_cast<int>(states_.size())) return;
  AnimationState& s = *states_[index];
  if (!s.bound_.bound) Bind(transform(), s.bound_);
  ApplyClip(s.bound_, clipTime);
}

}  // namespace platform
