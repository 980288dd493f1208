/*
 * Turns the picked cup team indices into the state a match reads. WriteMatchTeams() clamps both
 * picks, then fills Guimanager's indices and GameManager's names and pictures. It relies on
 * isQuickMatch being set beforehand.
 */
#include "menus/FlowTeams.h"

#include <cctype>

#include "content/MenuArt.h"
#include "content/TeamData.h"
#include "match/GameManager.h"
#include "menus/Guimanager.h"
#include "menus/TeamSelectionController.h"
#include "menus/TeamSelectionController2.h"

namespace FlowTeams {

int Clamp(int team) { return team < 0 ? Guimanager::kCupTeams - 1 : team >= Guimanager::kCupTeams ? 0 : team; }

std::string ShortName(const std::string& name) {
  std::string s = name.substr(0, 3);
  // toupper() is undefined for negative values, so each char is made unsigned first.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

int QuickIndexOf(int cupTeam) {
  const std::string name = Guimanager::TeamName(true, Clamp(cupTeam));
  const auto& quick = content::Teams().quick;
  // The two lists number their teams differently, so the exact name is the link. A result of 0 can
  // mean either the first team or no match.
  for (size_t k = 0; k < quick.size(); ++k)
    if (quick[k].name == name) return static_cast<int>(k);
  return 0;
}

void ShowTeams(int playerTeam, int opponentTeam) {
  GameManager& gm = GameManager::SharedObject();
  gm.playerTeamFlag = {content::MenuFlagId(true, Clamp(playerTeam))};
  gm.opponentTeamFlag = {content::MenuFlagId(true, Clamp(opponentTeam))};
  gm.playerTeamTexture = {content::JerseyId(true, Clamp(playerTeam))};
  gm.opponentTeamTexture = {content::JerseyId(true, Clamp(opponentTeam))};
}

void WriteMatchTeams() {
  const int player = Clamp(TeamSelectionController::teamIndex);
  const int opponent = Clamp(TeamSelectionController2::teamIndex);
  GameManager& gm = GameManager::SharedObject();
  const bool quick = gm.isQuickMatch;
  // Only these indices depend on the mode; names and pictures below come from the cup list in
  // both.
  Guimanager::team1 = quick ? QuickIndexOf(player) : player;
  Guimanager::team2 = quick ? QuickIndexOf(opponent) : opponent;
  gm.playerTeamName = Guimanager::TeamName(true, player);
  gm.playerTeamShortName = ShortName(gm.playerTeamName);
  gm.opponentTeamName = Guimanager::TeamName(true, opponent);
  gm.opponentTeamShortName = ShortName(gm.opponentTeamName);
  ShowTeams(player, opponent);
}

}  // namespace FlowTeams
