#include "menus/GroupMatches.h"

#include "audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/LabelImage.h"
#include "match/LabelText.h"
#include "menus/Cup.h"
#include "menus/Guimanager.h"
#include "menus/SavedKeys.h"
#include "platform/core/Registry.h"

using namespace platform;

int GroupMatches::* const GroupMatches::kOpponent[7] = {
    &GroupMatches::match1TeamIndex, &GroupMatches::match2TeamIndex, &GroupMatches::match3TeamIndex,
    &GroupMatches::match4TeamIndex, &GroupMatches::match5TeamIndex, &GroupMatches::match6TeamIndex,
    &GroupMatches::match7TeamIndex};
int GroupMatches::* const GroupMatches::kScore1[7] = {
    &GroupMatches::match1score1, &GroupMatches::match2score1, &GroupMatches::match3score1, &GroupMatches::match4score1,
    &GroupMatches::match5score1, &GroupMatches::match6score1, &GroupMatches::match7score1};
int GroupMatches::* const GroupMatches::kScore2[7] = {
    &GroupMatches::match1score2, &GroupMatches::match2score2, &GroupMatches::match3score2, &GroupMatches::match4score2,
    &GroupMatches::match5score2, &GroupMatches::match6score2, &GroupMatches::match7score2};
Ref<GameObject> GroupMatches::* const GroupMatches::kFlag[7] = {&GroupMatches::flag1, &GroupMatches::flag2,
                                                                 &GroupMatches::flag3, &GroupMatches::flag4,
                                                                 &GroupMatches::flag5, &GroupMatches::flag6,
                                                                 &GroupMatches::flag7};

REGISTER_COMPONENT(GroupMatches) {
  for (int n = 0; n < 7; ++n) {
    std::string m = "match" + std::to_string(n + 1);
    r.field((m + "TeamIndex").c_str(), GroupMatches::kOpponent[n])
        .field((m + "score1").c_str(), GroupMatches::kScore1[n])
        .field((m + "score2").c_str(), GroupMatches::kScore2[n])
        .field(("flag" + std::to_string(n + 1)).c_str(), GroupMatches::kFlag[n]);
  }
  r.field("teamGroup", &GroupMatches::teamGroup)
      .field("matchNumber", &GroupMatches::matchNumber)
      .field("placeholder", &GroupMatches::placeholder)
      .field("opponentNames", &GroupMatches::opponentNames)
      .field("guimanager", &GroupMatches::guimanager);
}

bool GroupMatches::HasPendingCup() { return Cup::HasPendingCup(); }

int GroupMatches::CurrentMatchIndex() const {
  Cup::Opponents o{};
  for (int n = 0; n < 7; ++n) o[n] = this->*kOpponent[n];
  return Cup::CurrentMatchIndex(matchNumber, o);
}

void GroupMatches::OnEnable() {
  Guimanager* menu = guimanager.get();
  if (menu && menu->isteamselected) {
    for (auto field : kOpponent) this->*field = Cup::kNotDrawn;
    menu->isteamselected = false;
  }
  if (AudioManager* au = AudioManager::au.get()) au->PlayBackgroundMusic();
  if (HasPendingCup()) {
    Cup::Opponents stored = Cup::LoadOpponents();
    for (int n = 0; n < 7; ++n) this->*kOpponent[n] = stored[n];
  } else {
    DrawNewCup(menu ? menu->i : 0);
  }
  for (int n = 0; n < 7; ++n) {
    this->*kScore1[n] = SavedKeys::MatchScoreKey(n + 1, SavedKeys::Side::Player).Get();
    this->*kScore2[n] = SavedKeys::MatchScoreKey(n + 1, SavedKeys::Side::Opponent).Get();
  }
  matchNumber = SavedKeys::matchNumber.Get();
  ShowFlags();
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
  Cup::Opponents o{};
  for (int n = 0; n < 7; ++n) {
    // A kept opponent from a stale or edited panel must still index the cup.
    int v = this->*kOpponent[n];
    o[n] = v >= 0 && v < Cup::kTeams ? v : Cup::kNotDrawn;
  }
  Cup::Draw(*group, playerTeam, o);
  for (int n = 0; n < 7; ++n) this->*kOpponent[n] = o[n];
  Cup::StoreNew(o);
  // The player's team is kept with the schedule, so a return from a match
  // (or a restart) plays on with the same team.
  SavedKeys::playerTeamIndex.Set(playerTeam);
}

void GroupMatches::ShowFlags() {
  Guimanager* menu = guimanager.get();
  for (int n = 0; n < 7; ++n) {
    // Matches 1 to 3 are always known; each knockout once the player reaches it.
    bool known = n < 3 || matchNumber > n;
    int team = this->*kOpponent[n];
    TextureRef flag = placeholder;
    if (known && menu && team >= 0 && team < static_cast<int>(menu->getflagTournment.size()))
      flag = menu->getflagTournment[team];
    SetLabelImage((this->*kFlag[n]).get(), flag);
    if (n < static_cast<int>(opponentNames.size()))
      SetLabelText(opponentNames[n].get(), known ? Guimanager::TeamName(true, team) : "");
  }
}
