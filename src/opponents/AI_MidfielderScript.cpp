/*
 * Registers the midfielders' fields and four slot flags, and gathers the lists the shared player
 * code elects chasers and picks receivers from.
 */
#include "opponents/AI_MidfielderScript.h"

#include "opponents/LineLists.h"
#include "platform/core/Registry.h"
#include "platform/core/Statics.h"

REGISTER_COMPONENT(AI_MidfielderScript) {
  RegisterOpponentFields<AI_MidfielderScript>(r);
  r.field("midfielders", &AI_MidfielderScript::midfielders);
}

namespace {
const bool kFlags = [] {
  using platform::Statics::AddFlag;
  AddFlag("AI_MidfielderScript.Position1Available", &AI_MidfielderScript::Position1Available);
  AddFlag("AI_MidfielderScript.Position2Available", &AI_MidfielderScript::Position2Available);
  AddFlag("AI_MidfielderScript.Position3Available", &AI_MidfielderScript::Position3Available);
  AddFlag("AI_MidfielderScript.Position4Available", &AI_MidfielderScript::Position4Available);
  return true;
}();
}  // namespace

void AI_MidfielderScript::FillLists() {
  // The defenders fill their receiver list by this same tag, so a change to the string has to be
  // made in both places.
  midfielders = TransformsTagged("AIMidfiielder");
  opponents = TransformsTagged("Player");
}
