#include "match/MatchStatsWatch.h"

#include <algorithm>
#include <cmath>

#include "content/PitchDims.h"
#include "match/BallScript.h"
#include "match/GameManager.h"
#include "match/InitGame.h"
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

void MatchStatsWatch::Awake() {
  if (GameManager::SharedObject().IsFirstHalf) shot_stats::Reset();
}

void MatchStatsWatch::Start() {
  ball_ = GetComponent<BallScript>();
  for (const char* tag : kFieldTags)
    for (GameObject* go : FindAllWithTag(tag)) fieldPlayers_.push_back(go->transform());
  contact_.assign(fieldPlayers_.size() * fieldPlayers_.size(), 0);
  seenGoals_ = shot_stats::Current().goalEntries;
}

bool MatchStatsWatch::PlayStopped(const BallScript& ball) const {
  const GameManager& gm = GameManager::SharedObject();
  if (!gm.IsGameReady || throwins::FoulPending()) return true;
  const Vector3 p = ball.transform()->position();
  if (std::fabs(p.x) > kPitchX || std::fabs(p.z) > kPitchZ) return true;
  const Rigidbody* rb = ball.GetComponent<Rigidbody>();
  const bool resting = rb && Magnitude(rb->velocity()) < kRestingSpeed;
  return !ball.ownerPlayer && resting && p.y > kRestingHeight;
}

void MatchStatsWatch::TimeContacts(float dt) {
  shot_stats::Tally& t = shot_stats::Current();
  const size_t n = fieldPlayers_.size();
  for (size_t i = 0; i < n; ++i) {
    const Transform* a = fieldPlayers_[i].get();
    for (size_t j = i + 1; j < n; ++j) {
      const Transform* b = fieldPlayers_[j].get();
      float& spell = contact_[i * n + j];
      if (!a || !b) continue;
      const Vector3 d = a->position() - b->position();
      if (d.x * d.x + d.z * d.z < shot_stats::kContactDistance * shot_stats::kContactDistance) {
        spell += dt;
        t.longestContact = std::max(t.longestContact, spell);
      } else {
        spell = 0;
      }
    }
  }
}

void MatchStatsWatch::Update() {
  BallScript* ball = ball_.get();
  if (!ball) return;
  shot_stats::Tally& t = shot_stats::Current();
  const GameManager& gm = GameManager::SharedObject();
  const float dt = Time::deltaTime();

  if (ball->ownerPlayer) shot_stats::ShotOver();

  const Vector3 p = ball->transform()->position();
  t.farthestX = std::max(t.farthestX, std::fabs(p.x));
  t.farthestZ = std::max(t.farthestZ, std::fabs(p.z));
  t.lowest = std::min(t.lowest, p.y);

  // A goal's stop lasts until play runs again; the end of a half for good.
  if (t.goalEntries != seenGoals_) {
    seenGoals_ = t.goalEntries;
    goalSequence_ = true;
  }
  if (goalSequence_ && gm.IsGameReady) goalSequence_ = false;
  const bool excused = goalSequence_ || gm.GameTime >= InitGame::kHalfLength;
  if (!excused && PlayStopped(*ball)) {
    stop_ += dt;
    t.longestStop = std::max(t.longestStop, stop_);
  } else {
    stop_ = 0;
  }

  if (gm.IsGameReady && !throwins::FoulPending()) TimeContacts(dt);
  else std::fill(contact_.begin(), contact_.end(), 0.f);
}
