/*
 * Adds to the shared player code the strikers' fields, flags, tag lists and class-wide pass
 * strength, which Start resets and the tail of a pass raises.
 */
#include "opponents/AI_Striker.h"

#include "opponents/LineLists.h"
#include "platform/core/Registry.h"
#include "platform/core/Statics.h"

REGISTER_COMPONENT(AI_Striker) {
  RegisterOpponentFields<AI_Striker>(r);
  r.field("strikers", &AI_Striker::strikers).method("MakeAPassMethod", &AI_Striker::MakeAPassMethod);
}

namespace {
const bool kFlags = [] {
  using platform::Statics::AddFlag;
  AddFlag("AI_Striker.Position1Available", &AI_Striker::Position1Available);
  AddFlag("AI_Striker.Position2Available", &AI_Striker::Position2Available);
  AddFlag("AI_Striker.Position3Available", &AI_Striker::Position3Available);
  AddFlag("AI_Striker.Position4Available", &AI_Striker::Position4Available);
  AddFlag("AI_Striker.opponentPassSpeed", &AI_Striker::opponentPassSpeed);
  return true;
}();
}  // namespace

void AI_Striker::Start() {
  // A static outlives the scene: without this reset a new match could open at the 1500 left by an
  // earlier pass instead of 1200.
  opponentPassSpeed = rules_.passImpulse;
  OpponentFieldPlayer::Start();
}

void AI_Striker::FillLists() {
  strikers = TransformsTagged("AIStriker");
  opponents = TransformsTagged("Player");
}
