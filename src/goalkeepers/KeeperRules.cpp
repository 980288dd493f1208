/*
 * Holds the numbers that set the keepers apart, as rows read by the save, goal kick and goal line
 * behaviours. Each save row starts from the defaults in SaveRules and overrides some of them. A
 * save behaviour copies its row, while goal kicks and goal line triggers keep a reference, so
 * their rows must outlive them.
 */
#include "goalkeepers/KeeperRules.h"

using namespace keeper_clips;

namespace {
// Rows are tried in this order; the first that matches is taken.
constexpr std::array<DiveRow, 4> kHumanDives{{
    {true, false, 0.25f, kLeftLow, -5},
    {true, true, 0.35f, kLeftHigh, -8},
    {false, false, 0.25f, kRightLow, 5},
    {false, true, 0.35f, kRightHigh, 8},
}};
constexpr std::array<DiveRow, 4> kComputerDives{{
    {true, false, 0.2f, kLeftLow, -2},
    {true, true, 0.2f, kLeftHigh, -2},
    {false, false, 0.2f, kRightLow, 2},
    {false, true, 0.2f, kRightHigh, 2},
}};

SaveRules PlayerGolieRows() {
  SaveRules r;
  r.end = End::Human;
  r.dSign = 1;
  r.holdLog = "game not ready";
  r.dives = kHumanDives;
  r.jumpHeight = 1.3f;
  r.jumpReach = 1.0f;
  r.jumpStepSpeed = 8;
  r.runZLimit = 16;
  return r;
}

SaveRules OpponentGolieRows() {
  SaveRules r;
  r.end = End::Computer;
  // Mirrors the offset: a keeper at z 0 with the ball at z 2 gets d = 2 here, but -2 with the
  // human row.
  r.dSign = -1;
  r.pausesForThrowIns = true;
  r.shotReach = 5;
  r.dives = kComputerDives;
  r.catchReach = 2.5f;
  r.catchFreesBall = false;
  r.boxDepth = 43;
  r.frontalOnlyClose = false;
  r.clockStoppedClip = kIdle;
  return r;
}

// The human keeper that holds a catch for two seconds and picks the ball up.
SaveRules PgRows() {
  SaveRules r = PlayerGolieRows();
  r.holdLog = nullptr;
  r.handOverWait = 2;
  r.shotNeedsKick = false;
  r.catchFreesBall = false;
  r.catchWait = 2;
  r.boxNeedsClock = false;
  r.pickUpDepth = 43;
  return r;
}
}  // namespace

// Works on a copy, so the shared constant stays as written. With diveSpeed 1.5 and reach 1.2, the
// computer's dive speeds go from 2 to 3, shotReach from 5 to 6 and catchReach from 2.5 to 3.
SaveRules WithDifficulty(SaveRules rules, float diveSpeed, float reach) {
  for (DiveRow& row : rules.dives) row.speed *= diveSpeed;
  rules.shotReach *= reach;
  rules.catchReach *= reach;
  return rules;
}

const SaveRules kPlayerGolieRules = PlayerGolieRows();
const SaveRules kOpponentGolieRules = OpponentGolieRows();
const SaveRules kPgRules = PgRows();

const GoalKickRules kPlayerGolieKickRules{End::Human, {-48, 0.15773f, 0}, 90, 0.7f, "game ready", "game ready fun called"};
const GoalKickRules kOpponentGolieKickRules{End::Computer, {48, 0.15773f, 0}, -90, 0.6f, nullptr, nullptr};

const GoalLineRules kPlayerGoalMissRules{End::Human, false};
const GoalLineRules kPCornerRules{End::Human, true};
const GoalLineRules kOpponentGoalMissRules{End::Computer, false};
const GoalLineRules kOCornerRules{End::Computer, true};
