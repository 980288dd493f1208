#include "goalkeepers/KeeperSwitch.h"

#include "goalkeepers/OpponentGolie.h"
#include "goalkeepers/OpponentGolieKick.h"
#include "goalkeepers/PlayerGolie.h"
#include "goalkeepers/PlayerGolieKick.h"
#include "platform/core/GameObject.h"

namespace {
template <class Save, class Kick>
void Switch(platform::GameObject* keeper, bool kick) {
  if (!keeper) return;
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

void StartGoalKick(platform::GameObject* keeper, End end) { SwitchEnd(keeper, end, true); }
void ResumeSaves(platform::GameObject* keeper, End end) { SwitchEnd(keeper, end, false); }
