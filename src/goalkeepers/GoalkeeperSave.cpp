#include "goalkeepers/GoalkeeperSave.h"

#include <algorithm>
#include <cmath>

#include "content/MatchTags.h"
#include "goalkeepers/KeeperSwitch.h"
#include "match/GameManager.h"
#include "match/MatchSettings.h"
#include "opponents/Clips.h"
#include "opponents/Steering.h"
#include "platform/core/Debug.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

using namespace platform;
using namespace keeper_clips;

namespace {
bool AnyDivePlaying(GameObject* go, const std::array<DiveRow, 4>& dives, clips::Book& book) {
  for (const DiveRow& row : dives)
    if (clips::IsPlaying(go, row.clip, book)) return true;
  return false;
}
}  // namespace

void GoalkeeperSave::Start() {
  InitialPosition = transform()->position();
  InitialRotation = transform()->rotation();
  timeSinceCaught = Time::time();
  FootBall = FindWithTag(match_tags::kBall);
  ballScript = FootBall ? FootBall->GetComponent<BallScript>() : nullptr;
  if (rules_.end == End::Computer) {
    const DifficultyScale& level = match_settings::Scale();
    rules_ = WithDifficulty(rules_, level.diveSpeed, level.keeperReach);
  }
}

bool GoalkeeperSave::Holds() const {
  Transform* hand = LeftHand.get();
  return hand && ballScript && ballScript->ownerPlayer.get() == hand;
}

float GoalkeeperSave::Offset() const {
  return rules_.dSign * (transform()->position().z - FootBall->transform()->position().z);
}

float GoalkeeperSave::BallDistance() const {
  return Distance(transform()->position(), FootBall->transform()->position());
}

void GoalkeeperSave::Update() {
  if (!FootBall || !ballScript) return;  // no ball in the scene: idle
  GameManager& gm = GameManager::SharedObject();
  BallScript& ball = *ballScript;
  const float side = GoalSign(rules_.end);

  // A held ball stops play.
  if (Holds() && gm.IsGameReady) {
    gm.IsGameReady = false;
    if (rules_.holdLog) Debug::Log(rules_.holdLog);
  }
  if (rules_.pausesForThrowIns && (gm.PlayerMadeFoul || gm.OpponentMadeFoul)) return;

  // The goal kick takes over from the hands.
  if (Holds() && Time::time() - timeSinceCaught > rules_.handOverWait) {
    ball.isKicked = false;
    ball.ownerPlayer.reset();
    anim = false;
    StartGoalKick(gameObject(), rules_.end);
    return;
  }

  const Vector3 at = transform()->position();
  const Vector3 ballAt = FootBall->transform()->position();
  const bool held = Holds();
  const float depth = side * ballAt.x;  // grows toward this keeper's goal line
  // A dive under way is carried through: a catch refused by the ball's
  // cool-down clears isKicked, and getting up then would open the goal to
  // the very shot he dived at.
  const bool shot = !rules_.shotNeedsKick || ball.isKicked || Airborne();
  const bool reacting = !held && shot && BallDistance() <= rules_.shotReach;
  if (!reacting) read_ = Read::None;  // the next shot is read afresh
  if (reacting) {
    ReactToShot();
  } else if (!held && (depth > rules_.boxDepth || depth > side * at.x)) {
    // A player's ball is out of reach of a keeper whose catch needs it free:
    // following the carrier would only take him out of his goal.
    if (ball.ownerPlayer && !rules_.catchFreesBall) KeepGoal();
    else PlayBox();
  } else {
    PickUp();
    Guard();
  }

  Vector3 p = transform()->position();
  transform()->setPosition({p.x, 0, p.z});
}

// Where a ball in flight reaches the keeper's line, across the goal and in
// height: a shot swerving across him or rising over him is met where it
// will pass, not where it is now.
GoalkeeperSave::Passing GoalkeeperSave::WherePassing() const {
  const Vector3 at = transform()->position(), ballAt = FootBall->transform()->position();
  const Rigidbody* rb = FootBall->GetComponent<Rigidbody>();
  const Vector3 v = rb ? rb->velocity() : Vector3(0);
  const float toward = GoalSign(rules_.end) * v.x;  // speed toward this keeper's goal
  const float gap = GoalSign(rules_.end) * (at.x - ballAt.x);
  if (!(toward > 1) || gap <= 0) return {Offset(), ballAt.y};
  const float t = gap / toward;
  const float height = std::max(ballAt.y + v.y * t - 0.5f * kGravity * t * t, 0.0f);
  return {rules_.dSign * (at.z - (ballAt.z + v.z * t)), height};
}

bool GoalkeeperSave::Airborne() const {
  return AnyDivePlaying(gameObject(), rules_.dives, clips_) || Playing(kJump);
}

bool GoalkeeperSave::MeetsWithAJump(const Passing& passing) const {
  return passing.height >= rules_.jumpHeight && std::fabs(passing.offset) <= rules_.jumpReach;
}

void GoalkeeperSave::ReactToShot() {
  const Passing passing = WherePassing();
  const float d = passing.offset;
  const bool diving = AnyDivePlaying(gameObject(), rules_.dives, clips_);
  // He reads a head-height ball beside him, or not, once a shot; unread, he
  // goes by his dive rows. A jump once begun is carried through, as a dive is.
  if (!diving && read_ == Read::None && MeetsWithAJump(passing))
    read_ = highBallRead >= 1 || Random::Value() < highBallRead ? Read::Jump : Read::Missed;
  if (!diving && (Playing(kJump) || (read_ == Read::Jump && MeetsWithAJump(passing)))) {
    Play(kJump);
    if (std::fabs(d) > SaveRules::kJumpStep) MoveSideways(d < 0 ? -rules_.jumpStepSpeed : rules_.jumpStepSpeed);
  } else {
    bool matched = false;
    for (const DiveRow& row : rules_.dives) {
      if (!row.Matches(d, passing.height)) continue;
      if (!diving) Play(row.clip);
      MoveSideways(row.speed);
      matched = true;
      break;
    }
    // A shot straight at him, with his last dive over: he is back on his feet
    // to meet it, not lying where that dive left him.
    if (!matched && !diving && !Playing(kFrontal)) Play(kGuardStand);
  }
  if (BallDistance() <= rules_.catchReach) Catch();
}

void GoalkeeperSave::PlayBox() {
  if (rules_.boxNeedsClock && !GameManager::SharedObject().isTimeActive) {
    if (rules_.clockStoppedClip) Play(rules_.clockStoppedClip);
    return;
  }
  const float distance = BallDistance();
  const Vector3 ballAt = FootBall->transform()->position();
  const bool saving = Playing(kFrontal);
  if (distance > SaveRules::kFrontalReach && !saving && std::fabs(ballAt.z) < rules_.runZLimit) {
    Play(kRun);
    // Turn about the vertical only: a ball in the air must not tip the keeper over.
    transform()->setRotation(steering::HeadingTo(transform()->position(), ballAt, transform()->rotation()));
    MoveForward(SaveRules::kRunSpeed);
  } else if (!rules_.frontalOnlyClose || distance < SaveRules::kFrontalReach) {
    if (!saving && !anim) {
      Play(kFrontal);
      anim = true;
    } else if (distance < SaveRules::kBoxCatchReach) {
      Catch();
    }
  }
}

void GoalkeeperSave::KeepGoal() {
  const Vector3 at = transform()->position();
  const float band = SaveRules::kGuardBand;
  const Vector3 post{InitialPosition.x, 0, std::clamp(at.z, -band, band)};
  if (std::fabs(at.x - post.x) > SaveRules::kOnTheLine || std::fabs(at.z) > band) {
    Play(kRun);
    transform()->setRotation(steering::HeadingTo(at, post, transform()->rotation()));
    MoveForward(SaveRules::kRunSpeed);
    return;
  }
  transform()->setRotation(InitialRotation);
  Guard();
}

void GoalkeeperSave::PickUp() {
  const float depth = GoalSign(rules_.end) * FootBall->transform()->position().x;
  if (!(depth > rules_.pickUpDepth && Holds() && playStandAnimation)) return;
  anim = false;
  playStandAnimation = false;
  Play(kPickUp);
  ballScript->isKicked = false;
}

void GoalkeeperSave::Guard() {
  const Vector3 ballAt = FootBall->transform()->position();
  if (GoalSign(rules_.end) * ballAt.x > rules_.guardDepth) {
    const float d = Offset();
    const bool inBand = -SaveRules::kGuardBand < ballAt.z && ballAt.z < SaveRules::kGuardBand;
    if (d < -SaveRules::kGuardStep && inBand) {
      Play(kGuardLeft);
      MoveSideways(-SaveRules::kGuardSpeed);
    } else if (d > SaveRules::kGuardStep && inBand) {
      Play(kGuardRight);
      MoveSideways(SaveRules::kGuardSpeed);
    } else if (!Playing(kPickUp) && !Playing(kGuardStand)) {
      Play(kGuardStand);
    }
    return;
  }
  // The ball is far: back on the starting spot at once.
  Play(kIdle);
  transform()->setRotation(InitialRotation);
  transform()->setPosition(InitialPosition);
}

void GoalkeeperSave::Catch() {
  const float now = Time::time();
  if (!LeftHand || !(now - timeSinceCaught > rules_.catchWait)) return;
  BallScript& ball = *ballScript;
  if (rules_.catchFreesBall) ball.ownerPlayer.reset();
  ball.SetOwner(LeftHand.get());  // may refuse: the ball's cool-down, or a hand against an owner
  timeSinceCaught = now;
  playStandAnimation = true;
  ball.isKicked = false;
}

void GoalkeeperSave::MoveSideways(float speed) { transform()->Translate({speed * Time::deltaTime(), 0, 0}); }
void GoalkeeperSave::MoveForward(float speed) { transform()->Translate({0, 0, speed * Time::deltaTime()}); }
void GoalkeeperSave::Play(const char* clip) { clips::Play(gameObject(), clip, clips_); }
bool GoalkeeperSave::Playing(const char* clip) const { return clips::IsPlaying(gameObject(), clip, clips_); }
