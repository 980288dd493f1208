/*
 * Hands a keeper between saving and goal kicks by setting the enabled flags of two components on
 * its object. StartGoalKick and ResumeSaves choose the pair of types from the end, and
 * GoalKickPending reads the kick flags back, so no separate state is kept here.
 */
#include "goalkeepers/KeeperSwitch.h"

#include "goalkeepers/OpponentGolie.h"
#include "goalkeepers/OpponentGolieKick.h"
#include "goalkeepers/PlayerGolie.h"
#include "goalkeepers/PlayerGolieKick.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace {
template <class Save, class Kick>
void Switch(platform::GameObject* keeper, bool kick) {
  if (!keeper) return;
  // Each component is looked up on its own: when one of the pair is missing, the other is still
  // switched.
  if (Save* save = keeper->GetComponent<Save>()) save->setEnabled(!kick);
  if (Kick* k = keeper->GetComponent<Kick>()) k->setEnabled(kick);
}

void SwitchEnd(platform::GameObject* keeper, End end, bool kick) {
  if (end == End::Human)
    Switch<PlayerGolie, PlayerGolieKick>(keeper, kick);
  else
    Switch<OpponentGolie, OpponentGolieKick>(keeper, kick);
}
}  // namespace

// Looks for both kick types on both keepers, so the answer does not depend on which end's kick an
// object carries.
bool GoalKickPending() {
  for (const platform::GameObject* keeper : {platform::Find("PlayerGoalkeeper"), platform::Find("OpponentGoalkeeper")}) {
    if (!keeper) continue;
    for (const platform::Component* c : {static_cast<const platform::Component*>(keeper->GetComponent<PlayerGolieKick>()),
                                         static_cast<const platform::Component*>(keeper->GetComponent<OpponentGolieKick>())})
      if (c && c->enabled()) return true;
  }
  return false;
}

void StartGoalKick(platform::GameObject* keeper, End end) { SwitchEnd(keeper, end, true); }
void ResumeSaves(platform::GameObject* keeper, End end) { SwitchEnd(keeper, end, false); }
