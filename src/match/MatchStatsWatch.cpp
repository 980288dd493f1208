/*
 * Samples the ball and the players once a frame and feeds the tallies of shots, stops of play and
 * match statistics. Start gathers the field players and the keepers' kicks; Update then deals with
 * the ball's owner, its extremes, a new goal, the stop under way, possession and contacts, in that
 * order. The goal check has to come before the stop is judged, because a goal sequence excuses the
 * stop. The tallies live outside the component, which itself remembers the last owner, the goals
 * seen and the current stop.
 */
#include "match/MatchStatsWatch.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "content/PitchDims.h"
#include "goalkeepers/GoalKick.h"
#include "goalkeepers/OpponentGolieKick.h"
#include "goalkeepers/PlayerGolieKick.h"
#include "match/BallScript.h"
#include "match/GameManager.h"
#include "match/InitGame.h"
#include "match/MatchStats.h"
#include "match/PlayStops.h"
#include "match/ShotStats.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "throwins/HandOver.h"

using namespace platform;

REGISTER_COMPONENT(MatchStatsWatch) {}

namespace {
constexpr const char* kFieldTags[] = {"Player", "AIDefender", "AIMidfiielder", "AIStriker"};
constexpr float kPitchX = content::PitchDims::HalfLength, kPitchZ = content::PitchDims::HalfWidth;
constexpr float kRestingSpeed = 0.3f;  // a free ball this slow...
constexpr float kRestingHeight = 0.5f;  // ...this high rests on something nobody can reach
}  // namespace

// A second half loads the scene anew and must add to the first half's figures, so only a first
// half clears them.
void MatchStatsWatch::Awake() {
  if (!GameManager::SharedObject().IsFirstHalf) return;
  shot_stats::Reset();
  play_stops::Reset();
  match_stats::Reset();
}

void MatchStatsWatch::Start() {
  ball_ = GetComponent<BallScript>();
  for (const char* tag : kFieldTags)
    for (GameObject* go : FindAllWithTag(tag)) fieldPlayers_.push_back(go->transform());
  contacts_.Resize(fieldPlayers_.size(), shot_stats::kContactDistance);
  // One slot per player, at the same index as in fieldPlayers_.
  standing_.resize(fieldPlayers_.size());
  // Goals from the first half are still in the tally when the second begins; without this the
  // first Update would take them for a new one.
  seenGoals_ = shot_stats::Current().goalEntries;
  if (GameObject* k = Find("PlayerGoalkeeper")) goalKicks_.push_back(k->GetComponent<PlayerGolieKick>());
  if (GameObject* k = Find("OpponentGoalkeeper")) goalKicks_.push_back(k->GetComponent<OpponentGolieKick>());
}

// Why play is stopped this frame, or nothing while the ball is in play.
std::optional<play_stops::Cause> MatchStatsWatch::StopCause(const BallScript& ball) const {
  using play_stops::Cause;
  const GameManager& gm = GameManager::SharedObject();
  // The first test that holds names the cause, so a ball lying over the line during a throw-in is
  // ThrowIn, not BallOut.
  if (throwins::FoulPending()) return Cause::ThrowIn;
  const Transform* owner = ball.ownerPlayer.get();
  if (owner && owner->gameObject()->CompareTag("Hand")) return Cause::GoalKick;
  for (const auto& kick : goalKicks_)
    if (kick && kick->enabled() && !kick->ballKicked) return Cause::GoalKick;
  // The same cleared flag means the kick-off is awaited until play has first run in this half, and
  // NotReady after that.
  if (!gm.IsGameReady) return played_ ? Cause::NotReady : Cause::KickOff;
  const Vector3 p = ball.transform()->position();
  // A ball inside the goal's width and height may pass the end line without being out.
  const bool inGoalMouth = std::fabs(p.z) < shot_stats::kGoalHalfWidth && p.y < shot_stats::kGoalHeight;
  if ((std::fabs(p.x) > kPitchX && !inGoalMouth) || std::fabs(p.z) > kPitchZ) return Cause::BallOut;
  const Rigidbody* rb = ball.GetComponent<Rigidbody>();
  const bool resting = rb && Magnitude(rb->velocity()) < kRestingSpeed;
  // An unowned ball at speed 0.1 and height 1.2 is stuck; at height 0.2 with the same speed it is
  // still in play.
  if (!owner && resting && p.y > kRestingHeight) return Cause::BallStuck;
  return std::nullopt;
}

// A player who is gone keeps his slot, marked absent, so the others' indices do not shift.
void MatchStatsWatch::TimeContacts(float dt) {
  // Where each one stands, read once for all its pairs.
  for (size_t i = 0; i < fieldPlayers_.size(); ++i)
    if (const Transform* p = fieldPlayers_[i].get()) standing_[i] = {true, p->position()};
    else standing_[i].present = false;
  contacts_.Tick(standing_, dt, shot_stats::Current().longestContact);
}

void MatchStatsWatch::Update() {
  BallScript* ball = ball_.get();
  if (!ball) return;
  shot_stats::Tally& t = shot_stats::Current();
  const GameManager& gm = GameManager::SharedObject();
  const float dt = Time::deltaTime();

  if (ball->ownerPlayer) shot_stats::ShotOver();
  // Changes alone are reported, and a ball set free counts as one, passed on as null.
  if (ball->ownerPlayer.get() != seenOwner_) {
    seenOwner_ = ball->ownerPlayer.get();
    match_stats::OwnerChanged(seenOwner_);
  }

  const Vector3 p = ball->transform()->position();
  t.farthestX = std::max(t.farthestX, std::fabs(p.x));
  t.farthestZ = std::max(t.farthestZ, std::fabs(p.z));
  t.lowest = std::min(t.lowest, p.y);

  // A goal's stop lasts until play runs again; the end of a half for good.
  if (t.goalEntries != seenGoals_) {
    seenGoals_ = t.goalEntries;
    goalSequence_ = true;
    match_stats::PassOver();
  }
  // OGTController clears IsGameReady in the same call that reports the goal, so the sequence holds
  // until its restart sets the flag again.
  if (goalSequence_ && gm.IsGameReady) goalSequence_ = false;
  if (gm.IsGameReady) played_ = true;  // the half's kick-off is taken
  const bool excused = goalSequence_ || gm.GameTime >= InitGame::kHalfLength;
  const std::optional<play_stops::Cause> cause = excused ? std::nullopt : StopCause(*ball);
  if (cause) {
    // While a stop lasts, a new cause only renames it: a ball out that turns into a throw-in is
    // one stop with one running time.
    if (!stopped_) play_stops::Began(*cause, gm.GameTime, gm.IsFirstHalf);
    else play_stops::Named(*cause);
    stopped_ = true;
    stop_ += dt;
    play_stops::Lasted(stop_);
    t.longestStop = std::max(t.longestStop, stop_);
  } else {
    stopped_ = false;
    stop_ = 0;
  }

  // The keepers' kicks found once: a look-up by name every frame cost more than the rest.
  const bool kickPending = std::any_of(goalKicks_.begin(), goalKicks_.end(), [](const auto& k) { return k && k->enabled(); });
  const bool restart = throwins::FoulPending() || kickPending;
  if (restart) match_stats::PassOver();
  // The owner was brought up to date above, so this frame's time goes to whoever has just won the
  // ball.
  if (gm.IsGameReady && !restart && !goalSequence_) match_stats::PlayRan(dt);

  // Pair times are dropped while play is stopped, so contact before a stop is not joined to
  // contact after it.
  if (gm.IsGameReady && !throwins::FoulPending()) TimeContacts(dt);
  else contacts_.Clear();
}
