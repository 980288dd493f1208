/*
 * Records the tracked objects while play runs and, after a counted goal, shows the last moves
 * again through its own camera. LateUpdate drives three phases: Recording fills the ring, Waiting
 * lets the celebration pass, and Playing moves a playhead through the chosen clip. GoalCounted
 * only picks the clip and enters Waiting. While Playing, OnPreRender saves the live transforms and
 * puts on the recorded poses, and OnPostRender restores them, so the two work as a pair around the
 * camera's drawing.
 */
#include "replay/GoalReplay.h"

#include <algorithm>
#include <cmath>

#include "match/GameManager.h"
#include "match/Manager.h"
#include "match/PauseController.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

using namespace platform;

REGISTER_COMPONENT(GoalReplay) {
  r.field("seconds", &GoalReplay::seconds)
      .field("afterGoal", &GoalReplay::afterGoal)
      .field("celebration", &GoalReplay::celebration)
      .field("beforeRestart", &GoalReplay::beforeRestart)
      .field("minimum", &GoalReplay::minimum)
      .field("alsoTracked", &GoalReplay::alsoTracked)
      .field("label", &GoalReplay::label)
      .field("cameraOffset", &GoalReplay::cameraOffset)
      .field("followRate", &GoalReplay::followRate)
      .field("frameHeight", &GoalReplay::frameHeight)
      .field("fieldOfView", &GoalReplay::fieldOfView)
      .method("Skip", &GoalReplay::Skip);
}

namespace {
const char* PhaseName(GoalReplay::Phase p) {
  switch (p) {
    case GoalReplay::Phase::Waiting:
      return "waiting";
    case GoalReplay::Phase::Playing:
      return "playing";
    default:
      return "recording";
  }
}

// Gives null when the scene has no replay. The clip bounds outlive a replay and are written even
// for a refused one, so length and played are reported as 0 outside their phases.
nlohmann::json WriteSection() {
  const GoalReplay* r = GoalReplay::current.get();
  if (!r) return nullptr;
  const replay::ReplayBuffer& b = r->buffer();
  return {{"phase", PhaseName(r->phase())},
          {"samples", b.size()},
          {"capacity", b.capacity()},
          {"objects", b.objects()},
          {"held", b.empty() ? 0.0f : b.newest() - b.oldest()},
          {"length", r->phase() == GoalReplay::Phase::Recording ? 0.0f : r->clipLength()},
          {"played", r->phase() == GoalReplay::Phase::Playing ? r->played() : 0.0f},
          {"shown", r->shown()},
          {"skipped", r->skipped()}};
}

const bool kRegistered = [] {
  Statics::AddFlag("GoalReplay.replays", &GoalReplay::replays);
  Statics::AddReset([] {
    GoalReplay::current.reset();
    GoalReplay::showing = false;
  });
  DumpSections::Add("replay", WriteSection);
  return true;
}();

constexpr size_t kSavedPerObject = 24;  // a footballer's bones and what hangs from them
}  // namespace

void GoalReplay::GoalCounted(float goalX, float sinceTrigger, float restartIn) {
  if (GoalReplay* r = current.get()) r->Schedule(goalX, sinceTrigger, restartIn);
}

// Builds the tracked list whose order is the object index in every sample. With the default 6
// seconds the ring gets 6 * 120 + 1 = 721 samples.
void GoalReplay::Start() {
  current = this;
  tracked_.clear();
  // Null entries and repeats are skipped, so an object that is both tagged and listed by hand
  // takes one place.
  auto track = [this](GameObject* go) {
    if (!go ||
        std::any_of(tracked_.begin(), tracked_.end(), [go](const Tracked& t) { return t.root == go->transform(); }))
      return;
    tracked_.push_back({go->transform(), go->GetComponent<Animation>()});
  };
  // The ball's tag comes first in the list, which gives the ball index 0; AimCamera relies on
  // that.
  for (const char* tag : kTrackedTags)
    for (GameObject* go : FindAllWithTag(tag)) track(go);
  for (auto& o : alsoTracked) track(o.get());
  // The whole ring now, once: nothing grows while the match runs.
  buffer_.Allocate(tracked_.size(), static_cast<size_t>(std::ceil(seconds * kSampleRate)) + 1);
  saved_.reserve(tracked_.size() * kSavedPerObject);
  if (auto* cam = GetComponent<Camera>()) cam->setEnabled(false);
  if (GameObject* l = label.get()) l->SetActive(false);
}

// With the defaults, a goal counted at time 100, 1 s after the trigger and 6 s before the restart,
// may show from 102.5 to 105.7. The clip ends at 99.6 and would start at 93.6, but only 3.2 s are
// free, so it starts at 96.4. With kNoRestart the limit is infinite and cuts nothing.
void GoalReplay::Schedule(float goalX, float sinceTrigger, float restartIn) {
  if (!replays || buffer_.empty() || phase_ != Phase::Recording) return;
  const float now = Time::time();
  startAt_ = now + celebration;
  stopBy_ = now + restartIn - beforeRestart;
  clipEnd_ = std::min(buffer_.newest(), now - sinceTrigger + afterGoal);
  clipStart_ = std::max(buffer_.oldest(), clipEnd_ - seconds);
  // A short wait keeps the end of the move: the goal.
  clipStart_ = std::max(clipStart_, clipEnd_ - (stopBy_ - startAt_));
  // The phase is still Recording here, so a refused goal leaves the recording running.
  if (clipEnd_ - clipStart_ < minimum) return;
  goalX_ = goalX;
  phase_ = Phase::Waiting;
}

void GoalReplay::LateUpdate() {
  switch (phase_) {
    case Phase::Recording:
      Record();
      break;
    case Phase::Waiting:
      if (GameManager::SharedObject().IsGameReady) {  // play went on before the replay's turn
        phase_ = Phase::Recording;
        // Nothing was recorded while waiting; keeping the old samples would leave a gap in time
        // that At would blend across.
        buffer_.Clear();
      } else if (Time::time() >= startAt_) {
        Begin();
      }
      break;
    case Phase::Playing:
      Play();
      break;
  }
}

void GoalReplay::Record() {
  const float now = Time::time();
  // The gap is 1/120 s less 0.0001 s, so a frame that comes a hair early still counts. At 60
  // frames a second every frame is kept. While time stands still nothing is added, which keeps the
  // sample times rising.
  if (!buffer_.empty() && now - buffer_.newest() < 1 / kSampleRate - 1e-4f) return;
  replay::ObjectPose* poses = buffer_.Push(now);
  if (!poses) return;
  for (size_t i = 0; i < tracked_.size(); ++i) {
    const Tracked& t = tracked_[i];
    poses[i].position = t.root->position();
    poses[i].rotation = t.root->rotation();
    poses[i].clip = t.anim ? t.anim->shownClip(&poses[i].clipTime) : -1;
  }
}

// The playhead is set before AimCamera, which reads the ball's place at it. The snap starts the
// view on the ball instead of swinging from where the last replay looked.
void GoalReplay::Begin() {
  phase_ = Phase::Playing;
  playhead_ = clipStart_;
  showing = true;
  ++shown_;
  if (auto* cam = GetComponent<Camera>()) cam->setEnabled(true);
  if (GameObject* l = label.get()) l->SetActive(true);
  Input::CaptureTouches(true);
  captured_ = true;
  AimCamera(true);
}

void GoalReplay::Play() {
  // Paused, the pause panel's buttons must work: the touches are its.
  const bool paused = PauseController::isPaused || Manager::pause;
  // Touches should be captured exactly when not paused, so equal values mean the capture has to
  // change; otherwise it is left alone.
  if (paused == captured_) {
    Input::CaptureTouches(!paused);
    captured_ = !paused;
  }
  if (captured_)
    for (const Touch& t : Input::capturedTouches())
      if (t.phase == TouchPhase::Began) return Skip();
  playhead_ += Time::deltaTime();
  // Besides the clip's end, the time limit and a restart of play both stop the replay, even in
  // mid-clip.
  if (playhead_ >= clipEnd_ || Time::time() >= stopBy_ || GameManager::SharedObject().IsGameReady) return End();
  AimCamera(false);
}

void GoalReplay::Skip() {
  if (phase_ != Phase::Playing) return;
  ++skipped_;
  End();
}

void GoalReplay::End() {
  phase_ = Phase::Recording;
  showing = false;
  if (auto* cam = GetComponent<Camera>()) cam->setEnabled(false);
  if (GameObject* l = label.get()) l->SetActive(false);
  // The tap that skipped stays captured until it ends, so it presses nothing.
  if (captured_) Input::CaptureTouches(false);
  captured_ = false;
  buffer_.Clear();  // the next replay starts from the restart, not before this goal
}

// A replay on screen goes through End, which gives back the camera, badge and touches. One still
// waiting is just dropped.
void GoalReplay::OnDisable() {
  if (phase_ == Phase::Playing) End();
  phase_ = Phase::Recording;
}

void GoalReplay::AimCamera(bool snap) {
  if (tracked_.empty()) return;
  const Vector3 ball = buffer_.At(playhead_, 0).position;  // the ball is tracked first
  // The offset is mirrored by the goal's side: with the default -16, a goal at x = 50 puts the
  // camera at 34 and one at -50 puts it at -34.
  const float side = goalX_ >= 0 ? 1.0f : -1.0f;
  const Vector3 at{goalX_ + cameraOffset.x * side, cameraOffset.y, cameraOffset.z};
  // The exponential makes the turn independent of the frame rate: at rate 5 and 1/60 s, the view
  // covers about 8% of the remaining way.
  const float follow = 1 - std::exp(-followRate * Time::deltaTime());
  look_ = snap ? ball : look_ + (ball - look_) * follow;
  transform()->setPosition(at);
  transform()->setRotation(LookRotation(look_ - at));
  // A broadcast zoom: the same height of view at the ball, near or far.
  if (auto* cam = GetComponent<Camera>()) {
    // With the default height of 10, a ball 30 m away gives 2 * atan(5 / 30), about 19 degrees.
    // The floor of 1 m keeps the division away from zero.
    const float fov = 2 * kRad2Deg * std::atan(frameHeight / 2 / std::max(Distance(at, look_), 1.0f));
    cam->fieldOfView = std::clamp(fov, fieldOfView.x, fieldOfView.y);
  }
}

// Takes the whole subtree, because showing a clip moves the bones below the root as well.
void GoalReplay::Save(Transform* t) {
  saved_.emplace_back(t, t->state());
  for (Transform* c : t->children()) Save(c);
}

void GoalReplay::OnPreRender() {
  if (phase_ != Phase::Playing) return;
  saved_.clear();
  // All objects are saved before the first is posed. Posing one can move another that hangs from
  // it, and that one would then be saved in a replay pose.
  for (const Tracked& t : tracked_) Save(t.root);
  for (size_t i = 0; i < tracked_.size(); ++i) {
    const replay::ObjectPose p = buffer_.At(playhead_, i);
    tracked_[i].root->setPosition(p.position);
    tracked_[i].root->setRotation(p.rotation);
    if (tracked_[i].anim && p.clip >= 0) tracked_[i].anim->ShowClip(p.clip, p.clipTime);
  }
}

void GoalReplay::OnPostRender() {
  // Last saved first: a transform met twice (the ball in a keeper's hand) ends as first found.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) it->first->restore(it->second);
  saved_.clear();
}
