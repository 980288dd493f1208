#include "match/ShotStats.h"

#include <algorithm>
#include <cmath>

#include "match/BallScript.h"

using platform::Vector3;

namespace shot_stats {
namespace {
constexpr float kStep = 0.02f;      // the physics step
constexpr float kHorizon = 6;       // seconds of flight looked ahead
constexpr float kGravity = 9.81f;
constexpr float kDrag = 0.2f;       // the ball's rigid-body drag
constexpr float kBounce = 0.45f;    // the ball's bounciness on the ground
constexpr float kBallRadius = 0.158f;

struct Pending {
  bool live = false;
  bool onTarget = false;
  Side by = Side::Human;
};

Tally tally;
Pending pending;

Side Other(Side s) { return s == Side::Human ? Side::Computer : Side::Human; }
}  // namespace

bool OnTarget(Vector3 p, Vector3 v) {
  if (std::fabs(v.x) < 1e-3f) return false;
  const float line = v.x > 0 ? kGoalLineX : -kGoalLineX;
  const float keep = 1 - kDrag * kStep;
  for (float t = 0; t < kHorizon; t += kStep) {
    v.y -= kGravity * kStep;
    v *= keep;
    Vector3 next = p + v * kStep;
    if (next.y < kBallRadius && v.y < 0) {
      next.y = kBallRadius;
      v.y = -v.y * kBounce;
    }
    if ((next.x - line) * (p.x - line) <= 0) {
      // Where it crosses, between this step and the next.
      const float f = (line - p.x) / (next.x - p.x);
      const Vector3 at = p + (next - p) * f;
      return std::fabs(at.z) < kGoalHalfWidth && at.y < kGoalHeight;
    }
    p = next;
    if (std::fabs(v.x) < 0.05f) return false;  // it stops short
  }
  return false;
}

Tally& Current() { return tally; }

void Reset() {
  tally = Tally{};
  pending = Pending{};
}

// Shot sequences that overlap kick the same flight again and again: until
// someone has the ball, further impulses by the same side are the same shot,
// and its last impulse says where it is going.
void Shot(Side by, Vector3 at, Vector3 velocity) {
  const float speed = platform::Magnitude(velocity);
  if (speed > BallScript::kMaxSpeed) velocity *= BallScript::kMaxSpeed / speed;
  if (!(pending.live && pending.by == by)) {
    ShotOver();
    ++tally.shots[Index(by)];
  }
  pending = {true, OnTarget(at, velocity), by};
}

void BallInGoal(Side defending) {
  ++tally.goalEntries;
  if (pending.live && pending.onTarget) {
    ++tally.onTarget[Index(pending.by)];
    if (pending.by == Other(defending)) ++tally.shotGoals[Index(pending.by)];
  }
  pending = Pending{};
}

void ShotOver() {
  if (pending.live && pending.onTarget) {
    ++tally.onTarget[Index(pending.by)];
    ++tally.saves[Index(Other(pending.by))];
  }
  pending = Pending{};
}

void ThrowIn(Side taker) {
  ShotOver();
  ++tally.throwIns[Index(taker)];
}

void GoalKick(Side taker) { ++tally.goalKicks[Index(taker)]; }

void HalfOver(int humanGoals, int computerGoals) {
  ShotOver();
  ++tally.halves;
  tally.score[0] = humanGoals;
  tally.score[1] = computerGoals;
}

}  // namespace shot_stats
