/*
 * Sets up a human-controlled field player and supplies the steps its frame is built from.
 * TakeUpTheBall comes first, as it clears the moving flag that steering in Lead may set again.
 * That flag then decides whether the player runs to the ball by itself and which clip FollowPlay
 * starts. Clip lookups go through one shared book of clip states, and possession is read from the
 * ball's script.
 */
#include "players/HumanFieldPlayer.h"

#include "content/MatchTags.h"
#include "match/GameManager.h"
#include "match/MatchSettings.h"
#include "platform/anim/Animation.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"

using namespace platform;

namespace {
const char* const kPlayerTag = "Player";
const char* const kHighlightName = "Highlight";
constexpr float kHighlightHeight = 0.01f;
}  // namespace

// On a 1280-high screen a design length of 130 becomes 1280 * 130 / 640 = 260 pixels.
float HumanFieldPlayer::GetValue(float value) { return static_cast<float>(Input::screenHeight()) * value / 640; }

void HumanFieldPlayer::SetUpControls() {
  LayOutButtons();
  // Starting the clock now makes the first tackle wait out the full cooldown too.
  lastTackleTime = Time::time();
  tackleRange = kTackleRange * match_settings::Scale().tackleReach;
}

void HumanFieldPlayer::FindTheSide() {
  if (GameObject* h = Find(kHighlightName)) highlight = h->transform();
  if (GameObject* b = FindWithTag(match_tags::kBall)) {
    theBall = b;
    theBallScript = b->GetComponent<BallScript>();
  }
  // Cleared first, so a second call does not list anybody twice.
  players.clear();
  for (GameObject* go : FindAllWithTag(kPlayerTag)) players.emplace_back(go->transform());
  MapGamepad();
}

// The pad mappings capture this object, so they must go before it does.
void HumanFieldPlayer::OnDestroy() { GamepadButtons::Unmap(this); }

Transform* HumanFieldPlayer::ControllablePlayer() const {
  if (!theBall) return nullptr;
  if (HasTheBall()) return transform();
  return NearestToBall(transform(), theBall->transform(), players);
}

bool HumanFieldPlayer::Controllable() const {
  if (!theBall) return false;
  if (HasTheBall()) return true;
  return IsNearestToBall(transform(), theBall->transform(), players, lastNearer_);
}

Vector3 HumanFieldPlayer::BallPosition() const {
  const GameObject* ball = theBall.get();
  // Without a ball this is the origin, a real place on the ground, so check theBall first as
  // TakeUpTheBall does.
  return ball ? ball->transform()->position() : Vector3(0);
}

// The election is asked again only after a step that may have moved a
// player or the ball; the tests between only read.

bool HumanFieldPlayer::TakeUpTheBall() {
  BallScript* ball = theBallScript.get();
  if (!ball || !theBall) return false;
  Transform* self = transform();
  if (Distance(BallPosition(), self->position()) < kPickUpRange && GameManager::SharedObject().IsGameReady)
    ball->SetOwnerIfPossible(self);
  isMoving = false;
  return true;
}

void HumanFieldPlayer::Lead() {
  if (Transform* h = highlight.get()) {
    Vector3 p = transform()->position();
    h->setPosition({p.x, kHighlightHeight, p.z});
  }
  Steer();
  ReadTouches();
}

bool HumanFieldPlayer::RunsToTheBall(bool chosen) const {
  // Read after Lead: stick input has set isMoving by then and keeps the automatic run from
  // competing with it.
  return !isMoving && chosen && !HasTheBall() && !Playing(kTackled);
}

bool HumanFieldPlayer::RunToTheBall() {
  MoveTowardsTheBall();
  return Controllable();
}

void HumanFieldPlayer::FollowPlay(bool chosen) {
  Transform* self = transform();
  if (!chosen && !HasTheBall() && !Playing(kTackled)) MoveForward();

  // The clips component found once for the questions below.
  Animation* anim = Clips();
  auto playing = [&](const char* clip) { return clips::IsPlaying(anim, clip, clips_); };
  if (!isMoving && !playing(kIdle) && !playing(kShot) && !playing(kPass) && !playing(kTackled)) StartClip(anim, kIdle);
  // A pass clip is not spared here as it is from idle: a moving player breaks into a run over it.
  if (!playing(kRun) && isMoving && !playing(kShot) && !playing(kTackled)) StartClip(anim, kRun);

  Vector3 p = self->position();
  self->setPosition({p.x, 0, p.z});
}

Animation* HumanFieldPlayer::Clips() const { return clips_.AnimationOf(gameObject()); }

bool HumanFieldPlayer::Playing(const char* clip) const { return clips::IsPlaying(Clips(), clip, clips_); }

void HumanFieldPlayer::StartClip(const char* clip) { StartClip(Clips(), clip); }

void HumanFieldPlayer::StartClip(Animation* anim, const char* clip) {
  if (anim && !clips::IsPlaying(anim, clip, clips_)) clips::Play(anim, clip, clips_);
}

void HumanFieldPlayer::SetClipSpeed(const char* clip, float speed) {
  // The speed stays on the clip's state until set again, which is why Sprint puts it back to 1
  // when not sprinting.
  if (Animation* anim = Clips())
    if (AnimationState* s = clips_.Find(anim, clip)) s->speed = speed;
}
