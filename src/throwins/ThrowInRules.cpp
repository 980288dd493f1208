/*
 * Works out team-mates' places and the thrower's turn limits from the arguments and the header's
 * tables alone, keeping no state.
 */
#include "throwins/ThrowInRules.h"

namespace throwins {

using platform::Vector3;

Vector3 PlacementSpot(const PlacementTable& table, int index, bool ownSideThrows, Vector3 foul) {
  const Offset& o = ownSideThrows ? table[index].ownSideThrows : table[index].otherSideThrows;
  return {foul.x + o.along, 0, foul.z + o.into * IntoPitch(foul)};
}

const AimWindow& AimWindowAt(float throwerZ) { return throwerZ >= 0 ? kFarTouchline : kNearTouchline; }

// In the near window a yaw of 350 is offset -10 and the limit 310 is -50, so the left turn goes
// on.
bool MayTurnLeft(const AimWindow& w, float yaw) {
  return platform::DeltaAngle(w.facing, yaw) > platform::DeltaAngle(w.facing, w.leftLimit);
}

bool MayTurnRight(const AimWindow& w, float yaw) {
  return platform::DeltaAngle(w.facing, yaw) < platform::DeltaAngle(w.facing, w.rightLimit);
}

}  // namespace throwins
