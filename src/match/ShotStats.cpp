#include "match/ShotStats.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "match/BallScript.h"
#include "platform/core/Statics.h"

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

int I(Side s) { return s == Side::Human ? 0 : 1; }
Side Other(Side s) { return s == Side::Human ? Side::Computer : Side::Human; }

nlohmann::json Pair(const int (&v)[2]) { return {{"human", v[0]}, {"computer", v[1]}}; }

nlohmann::json WriteSection() {
  const Tally& t = tally;
  return {{"shots", Pair(t.shots)},         {"onTarget", Pair(t.onTarget)},   {"saves", Pair(t.saves)},
          {"shotGoals", Pair(t.shotGoals)}, {"throwIns", t.throwIns},        {"goalKicks", t.goalKicks},
          {"longestStop", t.longestStop},   {"longestContact", t.longestContact},
          {"goalEntries", t.goalEntries},   {"farthestX", t.farthestX},
          {"farthestZ", t.farthestZ},       {"lowest", t.lowest},
          {"halves", t.halves},             {"score", Pair(t.score)}};
}

const bool kSection = [] {
  platform::DumpSections::Add("stats", WriteSection);
  return true;
}();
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
    ++tally.shots[I(by)];
  }
  pending = {true, OnTarget(at, velocity), by};
}

void BallInGoal(Side defending) {
  ++tally.goalEntries;
  if (pending.live && pending.onTarget) {
    ++tally.onTarget[I(pending.by)];
    if (pending.by == Other(defending)) ++tally.shotGoals[I(pending.by)];
  }
  pending = Pending{};
}

void ShotOver() {
  if (pending.live && pending.onTarget) {
    ++tally.onTarget[I(pending.by)];
    ++tally.saves[I(Other(pending.by))];
  }
  pending = Pending{};
}

void ThrowIn() {
  ShotOver();
  ++tally.throwIns;
}

void GoalKick() { ++tally.goalKicks; }

void HalfOver(int humanGoals, int computerGoals) {
  ShotOver();
  ++tally.halves;
  tally.score[0] = humanGoals;
  tally.score[1] = computerGoals;
}

}  // namespace shot_stats
