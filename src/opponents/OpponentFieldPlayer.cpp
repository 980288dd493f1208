/*
 * Runs one computer field player, with the differences between the lines read from `rules_`. Start
 * finds the ball, claims a formation slot and fills the tag lists; OnDestroy gives the slot back.
 * Update decides in a fixed order: try to pick up the ball, chase, support, carry, tackle, count
 * the timers down, release. Chasing and supporting hang on ControllablePlayer, which elects a
 * chaser from the line. Passes and shots are sequences that outlast the frame: they wait out a
 * wind-up, then free the ball and kick it.
 */
#include "opponents/OpponentFieldPlayer.h"

#include "audio/AudioManager.h"
#include "content/MatchTags.h"
#include "content/PitchDims.h"
#include "match/GameManager.h"
#include "match/MatchSettings.h"
#include "match/MatchStats.h"
#include "match/ShotStats.h"
#include "opponents/Clips.h"
#include "opponents/Steering.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "throwins/HandOver.h"
#include "throwins/OpponentFoulHandler.h"

using namespace platform;
using steering::HeadingTo;
using steering::LookAlong;
using steering::TurnToward;

namespace {
constexpr float kReach = 0.5f;            // pick-up distance
// Tackle distance: field players keep their bodies apart (FieldSeparation),
// so a chaser beside or behind a carrier reaches the ball from there.
constexpr float kTackleReach = 0.9f;
constexpr float kMarkingDistance = 2;     // a human this close makes the holder pass
constexpr float kElectionMargin = 1;      // a later line-mate takes over unless this much farther
constexpr float kSupportArrived = 2;
// Smaller than kReach: were it larger, a chaser would stop short of the pick-up distance.
constexpr float kChaseArrived = 0.4f;
constexpr float kCarryArrived = 0.5f;
constexpr float kTurnThrottle = 0.3f;     // support and chase re-aim at most this often
constexpr float kTouchlineZ = content::PitchDims::HalfWidth - 0.5f;  // support targets stay strictly inside
constexpr float kTackleHold = 5;          // timeToPass after a tackle
constexpr float kWindUp = 0.3f;           // pass and shot, clip to impulse
constexpr float kBackStepSpeed = 2;

void PlayKickSound() {
  if (AudioManager::au) AudioManager::au->PlayKickSound();
}

void Kick(BallScript& ball, float impulse) {
  if (Rigidbody* rb = ball.GetComponent<Rigidbody>())
    rb->AddForce(ball.transform()->forward() * impulse, ForceMode::Impulse);
}
}  // namespace

// --- start-up ----------------------------------------------------------------

void OpponentFieldPlayer::Start() {
  // Taken before the player has moved, since this spot is the home that support, chase and carry
  // fall back to.
  InitialPosition = transform()->position();
  targetPosition = InitialPosition;
  FootBall = FindWithTag(match_tags::kBall);
  FootBallScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
  ClaimSlot();
  FillLists();
  const DifficultyScale& level = match_settings::Scale();
  speedScale_ = level.runSpeed;
  waitScale_ = level.reaction;
}

void OpponentFieldPlayer::OnDestroy() { ReleaseSlot(); }

// A slot is held for as long as its player exists, so each load of the match
// scene hands out the formation afresh.
void OpponentFieldPlayer::ClaimSlot() {
  // A second claim would overwrite `claimedSlot_`, and the first slot's flag would then never be
  // given back.
  if (claimedSlot_ >= 0) return;
  // The first free slot in row order wins, so the second defender to start gets zOffset -5 and
  // xOffset 5. With no slot free, the offsets keep their values and `claimedSlot_` stays negative,
  // which ReleaseSlot takes as nothing to return.
  for (int i = 0; i < rules_.slotCount; ++i) {
    const FormationSlot& slot = rules_.slots[i];
    if (!*slot.available) continue;
    *slot.available = false;
    zOffset = slot.zOffset;
    xOffset = slot.xOffset;
    claimedSlot_ = i;
    return;
  }
}

void OpponentFieldPlayer::ReleaseSlot() {
  if (claimedSlot_ < 0) return;
  *rules_.slots[claimedSlot_].available = true;
  claimedSlot_ = -1;
}

// --- the decision step ---------------------------------------------------------

bool OpponentFieldPlayer::BallKnown() const { return FootBall && FootBallScript; }

void OpponentFieldPlayer::Update() {
  if (!BallKnown()) return;  // no ball in the scene: idle
  if (throwins::FoulPending()) {
    // The throw-in handler takes over until the flags clear; without one the
    // player stands like the other lines.
    if (!(rules_.handsOverThrowIn && throwins::HandOver<OpponentFoulHandler>(*this))) HoldForSetPiece();
    // Leaving here also freezes `timeToPass`, `waitForPass` and the press timer until the foul is
    // over.
    return;
  }
  Transform* self = transform();
  BallScript& ball = *FootBallScript;

  if (BallDistance() < kReach && Ready()) ball.SetOwnerIfPossible(self);
  isMoving = false;

  // The election is asked again only after this player has moved; the
  // tests between only read.
  Transform* chaser = nullptr;
  // Asks ControllablePlayer on first use and then reuses the answer. The chase branches set
  // `chaser` back to null because a step changes the distances the election is built on.
  auto elected = [&] { return chaser ? chaser : chaser = ControllablePlayer(); };
  // Chase.
  if ((waitForPass <= 0 || BallDistance() < rules_.chaseGate) && elected() == self && !HasTheBall()) {
    if (!ball.ownerPlayer) {
      MoveTowardsTheBall();
      chaser = nullptr;
    } else if (BallDistance() < rules_.heldChaseRange &&
               (!rules_.chasesOnlyOtherSide || (!TeamHasTheBall() && Ready()))) {
      MoveTowardsTheBall();
      chaser = nullptr;
    }
  }
  const bool mayRun = !rules_.supportAndCarryNeedReady || Ready();
  // Support.
  if (waitForPass <= 0 && elected() != self && !HasTheBall() && mayRun) MoveForward();
  // Carry; a holder is always its line's chaser.
  if (HasTheBall() && mayRun) MoveForGoal();

  // Starting a clip stops the others, so standing still must not interrupt a shot, pass or tackle
  // clip that is still running.
  if (!isMoving && !Playing(kIdle) && !Playing(kShot) && !Playing(kPass) && !Playing(kTackled)) Play(kIdle);

  Tackle();

  // Counted after Tackle and before Release: a fresh tackle sets a hold of several seconds, so the
  // new holder does not pass on in the same frame.
  timeToPass -= Time::deltaTime();
  waitForPass -= Time::deltaTime();

  Release();

  Vector3 p = self->position();
  // Puts the player back on the ground after this frame's movement, whatever height a step or a
  // target brought in.
  self->setPosition({p.x, 0, p.z});
}

bool OpponentFieldPlayer::Ready() const { return GameManager::SharedObject().IsGameReady; }

void OpponentFieldPlayer::HoldForSetPiece() {
  transform()->setRotation(LookAlong(BallPosition() - transform()->position(), transform()->rotation()));
  StartClip(kIdle);
}

// No team test: the chaser takes the ball from whoever holds it.
void OpponentFieldPlayer::Tackle() {
  Transform* self = transform();
  // The check on its own tackled clip keeps a player who has just lost the ball from winning it
  // straight back.
  if (!(BallDistance() < kTackleReach && ControllablePlayer() == self && !HasTheBall() && !Playing(kTackled) && Ready()))
    return;
  BallScript& ball = *FootBallScript;
  if (Transform* holder = ball.ownerPlayer.get())
    clips::Play(holder->gameObject(), kTackled);  // a holder without clips is tackled all the same
  if (rules_.tackleLog) Debug::Log(rules_.tackleLog);
  ball.SetOwner(self);
  timeToPass = TackleHold();  // whether or not the ball changed hands
}

// A new sequence every frame the rule holds; the ball leaving ends it.
void OpponentFieldPlayer::Release() {
  if (!HasTheBall()) return;
  // Passing is tried first, so a marked holder whose hold time is over passes even when it is in
  // shooting range.
  if (OpponentNearBy() && timeToPass < 0 && (!rules_.passNeedsReady || Ready())) {
    StartSequence(MakeAPass());
    return;
  }
  // For a defender, x 20 is in range at once as it is below 30, while at x 35 it shoots only after
  // `timeToPass` has run out. The other lines go by x alone.
  const bool inRange = transform()->position().x < rules_.shotBelowX || (rules_.shootsAfterHold && timeToPass < 0);
  if (!inRange || (rules_.shotNeedsReady && !Ready()) || !goal) return;
  // The shot leaves along the shooter's facing, so the turn to the goal has to come before the
  // sequence starts.
  transform()->setRotation(LookAlong(goal->position() - transform()->position(), transform()->rotation()));
  StartSequence(KickTheBall());
}

// --- questions -----------------------------------------------------------------

Vector3 OpponentFieldPlayer::BallPosition() const { return FootBall->transform()->position(); }

// Needs a ball in the scene, as BallPosition follows `FootBall` unchecked; Update tests BallKnown
// before it gets here.
float OpponentFieldPlayer::BallDistance() const { return Distance(transform()->position(), BallPosition()); }

bool OpponentFieldPlayer::HasTheBall() const {
  return FootBallScript && FootBallScript->ownerPlayer.get() == transform();
}

bool OpponentFieldPlayer::TeamHasTheBall() const {
  Transform* holder = FootBallScript ? FootBallScript->ownerPlayer.get() : nullptr;
  // Sides are told apart by object name: a holder counts as a team-mate when its name equals this
  // player's, so renaming player objects changes possession.
  return holder && holder->gameObject()->name == gameObject()->name;
}

bool OpponentFieldPlayer::OpponentNearBy() const {
  Vector3 at = transform()->position();
  for (const auto& o : opponents)
    if (Transform* t = o.get())
      if (Distance(t->position(), at) < kMarkingDistance) return true;
  return false;
}

// Elects the chaser by walking the line in list order, starting from this player. An entry takes
// over when it is less than 1 farther than the current candidate, so near ties go to the later
// one. At distances 10, 10.8 and 12 the second wins: 0.8 passes the test, 1.2 does not. The margin
// is measured from the latest candidate, so 10, 10.8 and 11.6 end with the third.
Transform* OpponentFieldPlayer::ControllablePlayer() const {
  Transform* self = transform();
  // A holder elects itself whatever the distances, so it is never sent into support.
  if (HasTheBall() || !BallKnown()) return self;
  const Vector3 ball = FootBall->transform()->position();
  Transform* candidate = self;
  float candidateDistance = Distance(self->position(), ball);
  for (const auto& entry : Line()) {
    Transform* t = entry.get();
    if (!t) continue;
    const float d = Distance(t->position(), ball);
    if (d - candidateDistance < kElectionMargin) {
      candidate = t;
      candidateDistance = d;
    }
  }
  return candidate;
}

// For one second the player does not run into support, and chases only a ball nearer than the
// line's `chaseGate`: 5 for midfielders and strikers, 60 for defenders.
void OpponentFieldPlayer::WaitForPass() { waitForPass = 1; }

float OpponentFieldPlayer::RunSpeed() const { return static_cast<float>(moveSpeed) * speedScale_; }
// The difficulty's reaction factor stretches this wait and the tackle hold, but not `pressStop`.
// At a factor of 0.5 a defender would start pressing after 2 seconds instead of 4.
float OpponentFieldPlayer::PressWait() const { return rules_.pressStart * waitScale_; }
float OpponentFieldPlayer::TackleHold() const { return kTackleHold * waitScale_; }

// --- movement ------------------------------------------------------------------

void OpponentFieldPlayer::RunForward(float factor) {
  // Scaled by frame time: moveSpeed 10, speedScale_ 1 and factor 0.65 give 6.5 units a second at
  // any frame rate. The target plays no part here, so callers turn the player first.
  transform()->Translate({0, 0, Time::deltaTime() * RunSpeed() * factor});
}

void OpponentFieldPlayer::MoveForward() {
  if (!BallKnown()) return;
  Transform& self = *transform();
  const Vector3 at = self.position();
  const Vector3 ball = BallPosition();
  Vector3 target = ball;
  if (rules_.supportZone.Contains(ball.x)) {
    const bool ahead = rules_.supportShiftsWithPossession && TeamHasTheBall();
    // With slot offsets z 15 and x 5 and the ball at x 10, z 0, a midfielder aims for x 5 while
    // its side holds the ball and x 15 otherwise, at z 15 both times.
    target.x = ball.x + static_cast<float>(ahead ? -xOffset : xOffset);
    const float z = ball.z + static_cast<float>(zOffset);
    // A spot on or past the touchline is not clamped; the player lines up with the ball's z
    // instead.
    target.z = (-kTouchlineZ < z && z < kTouchlineZ) ? z : ball.z;
  } else {
    target = InitialPosition;
  }
  target.y = at.y;
  if (!Ready()) target = InitialPosition;
  targetPosition = target;

  const bool tackled = rules_.heedsOwnClips && Playing(kTackled);
  if (Distance(target, at) > kSupportArrived && !tackled) {
    isMoving = true;
    // Turning is throttled but running is not, so between two turns the player keeps its last
    // heading. `lastTime` is shared with the chase, so switching between the two does not allow an
    // extra turn.
    if (Time::time() - lastTime > kTurnThrottle) {
      TurnToward(self, LookAlong(target - at, self.rotation()));
      lastTime = Time::time();
    }
    RunForward(rules_.supportFactor);
  } else {
    isMoving = false;
    TurnToward(self, HeadingTo(at, ball, self.rotation()));
  }

  // Lines that do not heed their own clips switch to run or idle at once, which cuts off a shot or
  // tackle clip; strikers let those finish.
  if (!rules_.heedsOwnClips) {
    Play(isMoving ? kRun : kIdle);
  } else if (!Playing(kShot) && !Playing(kTackled)) {
    if (isMoving) StartClip(kRun);
    else Play(kIdle);
  }
}

void OpponentFieldPlayer::MoveTowardsTheBall() {
  // Returning before `isMoving` is set leaves it false, so a player winding up a kick stands still
  // and its clip is not replaced by the run.
  if (!BallKnown() || Playing(kShot) || Playing(kPass)) return;
  Transform& self = *transform();
  const Vector3 at = self.position();
  const Vector3 ball = BallPosition();
  isMoving = true;
  Vector3 target = ball;
  if (rules_.chaseZone.Contains(ball.x)) {
    // Time counts only while chasing with the ball in the zone, and leaving the zone pauses the
    // cycle rather than resetting it. At a reaction factor of 1 a defender holds off for 4
    // seconds, presses for 5, then starts over.
    AttackTime += Time::deltaTime();
    // The timer counts the current phase; crossing its limit flips the phase.
    if (AttackTime > (Attack ? rules_.pressStop : PressWait())) {
      Attack = !Attack;
      AttackTime = 0;
    }
    // Read after the flip, so a new phase already steers this frame. A defender holding off while
    // the ball is held at x 35 aims for x 40, between the ball and its own goal.
    const bool pressing = Attack;
    // Not pressing: stay goal-side of a holder rather than go in.
    if (!pressing && FootBallScript->ownerPlayer) target = {ball.x + rules_.containBehind, ball.y, ball.z};
  } else {
    // An elected chaser still goes home when the ball is outside its zone, as a defender does with
    // the ball at x 10.
    target = InitialPosition;
  }
  if (!Ready()) target = InitialPosition;
  // Set after the home fallback so that either target lies at the player's own height and the
  // distance below is measured along the ground.
  target.y = at.y;
  targetPosition = target;

  if (Time::time() - lastTime > kTurnThrottle) {
    TurnToward(self, LookAlong(target - at, self.rotation()));
    lastTime = Time::time();
  }
  const bool tackled = rules_.heedsOwnClips && Playing(kTackled);
  if (Distance(target, at) > kChaseArrived && !tackled) {
    RunForward(rules_.chaseFactor);
  } else {
    isMoving = false;
    TurnToward(self, HeadingTo(at, ball, self.rotation()));
  }

  if (rules_.tunesBackStepClip) clips::SetSpeed(gameObject(), kBackStep, kBackStepSpeed, clips_);

  if (!rules_.heedsOwnClips) {
    Play(isMoving ? kRun : kIdle);
  } else if (!Playing(kTackled)) {
    // A running shot clip is left alone here, while the run clip is started just when it is not
    // already playing.
    if (!isMoving) Play(kIdle);
    else if (!Playing(kRun) && !Playing(kShot)) Play(kRun);
  }
}

void OpponentFieldPlayer::MoveForGoal() {
  // Turning on during the wind-up would change the facing that KickTheBall reads when it kicks.
  if (Playing(kShot) || Playing(kPass)) return;
  Transform& self = *transform();
  const Vector3 at = self.position();
  isMoving = true;
  StartClip(kRun);
  Vector3 target = InitialPosition;
  // While play is stopped the carrier heads home. Without a goal the target is its own spot, so
  // the distance is 0 and it does not run.
  if (Ready()) target = goal ? Vector3(goal->position().x, at.y, goal->position().z) : at;
  targetPosition = target;
  TurnToward(self, HeadingTo(at, target, self.rotation()));
  if (Distance(target, at) > kCarryArrived && !(rules_.heedsOwnClips && Playing(kTackled)))
    RunForward(rules_.carryFactor);
}

// --- pass and shot -------------------------------------------------------------

// The receiver's offset with the largest projection on the passer's facing,
// above -1; ties keep the earlier one.
Transform* OpponentFieldPlayer::ChooseReceiver() const {
  const Transform* self = transform();
  const Vector3 at = self->position(), facing = self->forward();
  Transform* best = nullptr;
  float bestProjection = -1;
  for (const TransformList* list : Receivers()) {
    if (!list) continue;
    for (const auto& entry : *list) {
      Transform* t = entry.get();
      if (!t || t == self) continue;
      // Distance counts as well as direction: a mate 9 straight ahead scores 9 and beats one 20
      // away at a cosine of 0.4, who scores 8. One whose projection is 1 or more behind cannot be
      // chosen.
      const float projection = glm::dot(t->position() - at, facing);
      if (projection > bestProjection) {
        best = t;
        bestProjection = projection;
      }
    }
  }
  return best;
}

Sequence OpponentFieldPlayer::MakeAPass() {
  if (rules_.passLog) Debug::Log(rules_.passLog);
  // Held as a Ref because the wind-up spans frames, in which the receiver's object may be
  // destroyed; it is read again after the wait.
  Ref<Transform> receiver;
  if (rules_.receiverBeforeWindUp) {
    receiver = ChooseReceiver();
    // Leaving before the clip starts means a striker with nobody to pass to shows no wind-up.
    if (!receiver) co_return;
  }
  StartClip(kPass);
  co_await Wait(kWindUp);
  // Lines without an early choice pick by where everyone stands when the wind-up ends.
  if (!rules_.receiverBeforeWindUp) receiver = ChooseReceiver();
  Transform* to = receiver.get();
  BallScript* ball = FootBallScript.get();
  if (!to || !ball) co_return;  // nobody to pass to: the holder keeps the ball
  ball->SetFree();
  match_stats::PassReleased(*transform());
  if (rules_.passKickSound) PlayKickSound();
  transform()->setRotation(HeadingTo(transform()->position(), to->position(), transform()->rotation()));
  // Kick pushes along the ball's forward, not the player's, so the ball must take over the new
  // rotation before the impulse.
  ball->transform()->setRotation(transform()->rotation());
  Kick(*ball, PassImpulse());
  if (rules_.passTail > 0) {
    // The ball is long gone by now; the sequence lives on to change later passes, which for
    // strikers go from 1200 to 1500 three seconds after the kick.
    co_await Wait(rules_.passTail);
    OnPassTail();
  }
}

Sequence OpponentFieldPlayer::KickTheBall() {
  // Checked only at the start: shots already winding up still kick.
  if (rules_.shotChecksKicked && FootBallScript && FootBallScript->isKicked) co_return;
  StartClip(kShot);
  co_await Wait(kWindUp);
  // Fetched again after the wait, since the ball may have been destroyed during the wind-up.
  BallScript* ball = FootBallScript.get();
  if (!ball) co_return;
  PlayKickSound();
  ball->SetFree();
  ball->isKicked = true;
  const Vector3 e = transform()->eulerAngles();
  // Subtracting from the x angle tilts the ball's forward upward: a defender standing level sends
  // it off at 40 degrees, a striker at 5.
  ball->transform()->setRotation(Euler(e.x - rules_.shotLift, e.y, e.z));
  Kick(*ball, rules_.shotImpulse);
  if (Rigidbody* rb = ball->GetComponent<Rigidbody>())
    shot_stats::Shot(shot_stats::Side::Computer, ball->transform()->position(), rb->velocity());
}

// --- clips ---------------------------------------------------------------------

bool OpponentFieldPlayer::Playing(const char* clip) const { return clips::IsPlaying(gameObject(), clip, clips_); }

void OpponentFieldPlayer::Play(const char* clip) { clips::Play(gameObject(), clip, clips_); }

void OpponentFieldPlayer::StartClip(const char* clip) {
  // Sequences and movement ask for their clip again frame after frame; without this test each
  // request would play it anew.
  if (!Playing(clip)) Play(clip);
}
