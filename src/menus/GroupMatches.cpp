#include "menus/GroupMatches.h"

#include "audio/AudioManager.h"
#include "match/GameManager.h"
#include "menus/Cup.h"
#include "menus/Guimanager.h"
#include "menus/SavedKeys.h"
#include "platform/core/Registry.h"

using namespace platform;

REGISTER_COMPONENT(GroupMatches) {
  CupScreen::RegisterFields(r);
  r.field("placeholder", &GroupMatches::placeholder).field("guimanager", &GroupMatches::guimanager);
}

void GroupMatches::OnEnable() {
  Guimanager* menu = guimanager.get();
  if (menu && menu->isteamselected) {
    for (auto field : kOpponent) this->*field = Cup::kNotDrawn;
    menu->isteamselected = false;
  }
  if (AudioManager* au = AudioManager::au.get()) au->PlayBackgroundMusic();
  if (HasPendingCup()) {
    setOpponents(Cup::LoadOpponents());
  } else {
    DrawNewCup(menu ? menu->i : 0);
  }
  LoadScores();
  static const std::vector<TextureRef> kNoFlags;
  ShowFlags(menu ? menu->getflagTournment : kNoFlags, placeholder);
  GameManager& gm = GameManager::SharedObject();
  gm.CurrentMatch = CurrentMatchIndex();
  gm.IsFirstHalf = true;
  Guimanager::team2 = gm.CurrentMatch;
}

void GroupMatches::DrawNewCup(int playerTeam) {
  // Outside 0..31 the player counts as a team of group "H".
  const Cup::Group* group = Cup::GroupOf(playerTeam);
  if (!group) group = &Cup::GroupByLetter('H');
  teamGroup = group->letter;
  Cup::Opponents o = opponents();
  // A kept opponent from a stale or edited panel must still index the cup.
  for (int& v : o)
    if (v < 0 || v >= Cup::kTeams) v = Cup::kNotDrawn;
  Cup::Draw(*group, playerTeam, o);
  setOpponents(o);
  Cup::StoreNew(o);
  // The player's team is kept with the schedule, so a return from a match
  // (or a restart) plays on with the same team.
  SavedKeys::playerTeamIndex.Set(playerTeam);
}
