/*
 * Supplies what sets defenders apart from the shared player code: their scene fields, slot flags
 * and tag lists. The base class calls FillLists from its Start and reads the lists through Line
 * and Receivers.
 */
#include "opponents/AI_DefenderScript.h"

#include "opponents/LineLists.h"
#include "platform/core/Registry.h"
#include "platform/core/Statics.h"

REGISTER_COMPONENT(AI_DefenderScript) {
  RegisterOpponentFields<AI_DefenderScript>(r);
  r.field("defenders", &AI_DefenderScript::defenders).field("midfielders", &AI_DefenderScript::midfielders);
}

namespace {
// The constant exists for its initializer, which registers the flags during static initialization.
const bool kFlags = [] {
  using platform::Statics::AddFlag;
  AddFlag("AI_DefenderScript.Position1Available", &AI_DefenderScript::Position1Available);
  AddFlag("AI_DefenderScript.Position2Available", &AI_DefenderScript::Position2Available);
  AddFlag("AI_DefenderScript.Position3Available", &AI_DefenderScript::Position3Available);
  return true;
}();
}  // namespace

void AI_DefenderScript::FillLists() {
  defenders = TransformsTagged("AIDefender");
  midfielders = TransformsTagged("AIMidfiielder");
  opponents = TransformsTagged("Player");
}
