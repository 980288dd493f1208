/*
 * Turns the two pickers' team indices into names on GameManager and shows one of them as a label.
 * Update runs Refresh every frame; Refresh goes by the active scene's name to decide which names
 * to write, passes both teams to FlowTeams::ShowTeams, and returns the index to show.
 */
#include "menus/TeamNameController.h"

#include "match/GameManager.h"
#include "match/LabelText.h"
#include "menus/FlowTeams.h"
#include "menus/Guimanager.h"
#include "menus/TeamSelectionController.h"
#include "menus/TeamSelectionController2.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/services/Screen.h"
#include "platform/ui/Graphics.h"

using namespace platform;

REGISTER_COMPONENT(TeamNameController) { r.field("TeamNames", &TeamNameController::TeamNames); }

void TeamNameController::Awake() {
  if (!TeamNames.empty()) return;
  for (int k = 0; k < Guimanager::kCupTeams; ++k) TeamNames.push_back(Guimanager::TeamName(true, k));
}

void TeamNameController::Start() {
  if (auto* t = gameObject()->GetComponent<ui::Text>()) t->fontSize = Screen::height() / 16;
}

const std::string& TeamNameController::NameAt(int index) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kNone;
  return index >= 0 && index < static_cast<int>(TeamNames.size()) ? TeamNames[index] : kNone;
}

int TeamNameController::Refresh() {
  const std::string& scene = SceneManager::ActiveSceneName();
  GameManager& gm = GameManager::SharedObject();
  const int player = FlowTeams::Clamp(TeamSelectionController::teamIndex);
  const int opponent = FlowTeams::Clamp(TeamSelectionController2::teamIndex);
  int shown = 0;
  if (scene == "1stTeamSelection") {
    // Only the player's names are written here; the opponent's stay as they were.
    gm.playerTeamName = NameAt(player);
    gm.playerTeamShortName = FlowTeams::ShortName(gm.playerTeamName);
    shown = player;
  } else if (scene == "2ndTeamSelection" || scene == "MatchesScene") {
    gm.opponentTeamName = NameAt(opponent);
    gm.opponentTeamShortName = FlowTeams::ShortName(gm.opponentTeamName);
    gm.playerTeamName = NameAt(player);
    gm.playerTeamShortName = FlowTeams::ShortName(gm.playerTeamName);
    shown = opponent;
  } else {
    // In any other scene GameManager is left alone, and the label shows the name at index 0.
    return 0;
  }
  // The flag and shirt labels of the later scenes show what was picked here.
  FlowTeams::ShowTeams(player, opponent);
  return shown;
}

void TeamNameController::Update() {
  int shown = Refresh();
  // Refresh has already run by now, so GameManager is kept up to date even on an object with no
  // Text.
  if (gameObject()->GetComponent<ui::Text>()) SetLabelText(gameObject(), NameAt(shown));
}
