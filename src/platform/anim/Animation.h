#pragma once
// Named clips on an object, played one at a time:
//   anim->Play("corriendo");          // stops the others; a playing clip goes on
//   anim->PlayQueued("reposo");       // after the current clip ends
//   anim->IsPlaying("tiro");
//   if (auto* s = anim->state("saque_banda")) s->setNormalizedTime(0);  // hold the start pose
// Clips advance on scaled time after LateUpdate, headless too; bones are
// posed only when something draws.
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClips.h"
#include "platform/anim/Pose.h"
#include "platform/core/Component.h"

namespace platform {

// One clip's playback on one object.
class AnimationState {
 public:
  const std::string& name() const { return bound_.clip->name; }
  const AnimationClip& clip() const { return *bound_.clip; }
  float length() const { return bound_.clip->length; }

  WrapMode wrapMode = WrapMode::Once;  // the clip's, unless changed
  float speed = 1;                     // 2 plays twice as fast; negative plays backwards

  bool playing() const { return playing_; }
  // Seconds into the clip. A loop keeps counting (normalizedTime 2.5 is half
  // way through the third pass); a clamp holds at the length.
  float time() const { return time_; }
  float normalizedTime() const { return length() > 0 ? time_ / length() : 0; }
  // A write holds the clip there for this frame: written every frame, the
  // clip stands still at that pose.
  void setTime(float t);
  void setNormalizedTime(float n) { setTime(n * length()); }

  float clipTime() const;  // the point of the clip that is shown

 private:
  friend class Animation;
  friend class Animator;
  BoundClip bound_;
  float time_ = 0;
  bool playing_ = false;
  bool held_ = false;
};

// Advanced and posed by AnimationSystem; both Animation and Animator are this.
class Animated : public Component {
 public:
  // Posed every frame even when nothing draws (headless): for bones that game
  // code or colliders read. Otherwise a pose is applied only for drawing.
  bool alwaysAnimate = false;
  virtual void AdvanceClips(float dt) = 0;
  virtual void ApplyPose() = 0;
};

class Animation final : public Animated {
 public:
  // Editor fields.
  std::vector<AnimSetRef> clips;  // clip sets, by id ("player", ...)
  std::string clip;               // played on Start when playAutomatically
  bool playAutomatically = true;

  void Start() override;

  // False, with one error line naming the object and clip, when there is no such clip.
  // Names as views: game code passes literals, and a look-up makes no string.
  bool Play(std::string_view name);
  bool Play(AnimationState& s);  // one of this animation's states (from state()): no look-up by name
  bool PlayQueued(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  // The same for a clip's state kept from state(name), with no name compare;
  // false for null. A state lives as long as its clip (AddClip of the same
  // name replaces it).
  bool IsPlaying(const AnimationState* s) const { return s && s->playing(); }
  bool isPlaying() const;  // any clip
  void Stop();             // every clip, back to its start; the queue is dropped
  void Stop(std::string_view name);

  AnimationState* state(std::string_view name);  // null when there is no such clip
  AnimationState* operator[](std::string_view name) { return state(name); }
  bool HasClip(std::string_view name) const;
  int GetClipCount() const;
  // Changes whenever a state is made or dropped: a state found by name stays
  // the clip's own while this holds, for callers that keep it.
  unsigned statesVersion() const { return statesVersion_; }

  // Clips made in code, next to those of the sets. A clip of the same name is replaced.
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  // A clip with timing only (no bones), for logic that reads its time.
  void AddClip(const std::string& name, float length, WrapMode wrap);
  // Binds tracks to bones again, after the model below the object changed.
  void Rebind();

  void AdvanceClips(float dt) override;
  void ApplyPose() override;

  // The clip the pose shows now (an index among the clips, -1 for none) and
  // the point of it; ShowClip poses the bones there again later (a replay)
  // without touching playback.
  int shownClip(float* clipTime) const;
  void ShowClip(int index, float clipTime);

 private:
  AnimationState* shown() const;
  void ensureStates() const;
  void knowPlaying() const;
  void playingChanged() const { playingKnown_ = false; }
  void advance(AnimationState& s, float dt);
  AnimationState* find(std::string_view name) const;
  bool report(std::string_view name);
  void start(AnimationState& s);
  mutable std::vector<std::unique_ptr<AnimationState>> states_;
  // The clips' names side by side, in the order of states_: game code asks
  // by name many times a frame. A clip outlives its state, so the views hold.
  mutable std::vector<std::string_view> names_;
  mutable bool loaded_ = false;
  mutable unsigned statesVersion_ = 0;
  // Which states play, worked out again only after a start or a stop: the
  // advance, the pose and the replay ask every frame, and one clip plays at a time.
  mutable bool playingKnown_ = false;
  mutable int playingCount_ = 0;
  mutable int lastPlaying_ = -1;  // the index of the last playing state, -1 for none
  std::deque<AnimationState*> queue_;
  std::set<std::string, std::less<>> reported_;
  AnimationState* endedShown_ = nullptr;  // a once clip that ended this frame shows its last pose
  float endedAt_ = 0;
};

}  // namespace platform
