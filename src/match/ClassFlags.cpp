// The class-wide flags that several subsystems read, registered in one place
// so the dump, `--set` and test resets know them whichever owner is built.
#include "match/InitGame.h"
#include "match/Manager.h"
#include "match/PauseController.h"
#include "match/PlayerPosition.h"
#include "menus/ButtonAction.h"
#include "menus/Guimanager.h"
#include "menus/TeamSelectionController.h"
#include "menus/TeamSelectionController2.h"
#include "platform/core/Statics.h"
#include "players/Player.h"

namespace {
const bool kRegistered = [] {
  using platform::Statics::AddFlag;
  AddFlag("Player.noControls", &Player::noControls);
  AddFlag("InitGame.matchcomplete", &InitGame::matchcomplete);
  AddFlag("InitGame.halfComplete", &InitGame::halfComplete);
  AddFlag("PlayerPosition.PlayerTurn", &PlayerPosition::PlayerTurn);
  AddFlag("Manager.pause", &Manager::pause);
  AddFlag("Manager.ismatchscene", &Manager::ismatchscene);
  AddFlag("PauseController.isPaused", &PauseController::isPaused);
  AddFlag("Guimanager.team1", &Guimanager::team1);
  AddFlag("Guimanager.team2", &Guimanager::team2);
  AddFlag("TeamSelectionController.teamIndex", &TeamSelectionController::teamIndex);
  AddFlag("TeamSelectionController2.teamIndex", &TeamSelectionController2::teamIndex);
  AddFlag("ButtonAction.clicks", &ButtonAction::clicks);
  return true;
}();
}  // namespace
