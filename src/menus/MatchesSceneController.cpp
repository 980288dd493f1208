#include "menus/MatchesSceneController.h"

#include "audio/AudioManager.h"
#include "content/MenuArt.h"
#include "match/GameManager.h"
#include "match/LabelImage.h"
#include "match/LabelText.h"
#include "menus/Cup.h"
#include "menus/Guimanager.h"
#include "menus/QuitDialogue.h"
#include "menus/SavedKeys.h"
#include "menus/TeamSelectionController.h"
#include "menus/TeamSelectionController2.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"

using namespace platform;
using M = MatchesSceneController;

int M::* const M::kOpponent[7] = {&M::match1TeamIndex, &M::match2TeamIndex, &M::match3TeamIndex, &M::match4TeamIndex,
                                   &M::match5TeamIndex, &M::match6TeamIndex, &M::match7TeamIndex};
int M::* const M::kScore1[7] = {&M::match1score1, &M::match2score1, &M::match3score1, &M::match4score1,
                                 &M::match5score1, &M::match6score1, &M::match7score1};
int M::* const M::kScore2[7] = {&M::match1score2, &M::match2score2, &M::match3score2, &M::match4score2,
                                 &M::match5score2, &M::match6score2, &M::match7score2};
Ref<GameObject> M::* const M::kFlag[7] = {&M::flag1, &M::flag2, &M::flag3, &M::flag4, &M::flag5, &M::flag6, &M::flag7};

REGISTER_COMPONENT(MatchesSceneController) {
  for (int n = 0; n < 7; ++n) {
    std::string m = "match" + std::to_string(n + 1);
    r.field((m + "TeamIndex").c_str(), M::kOpponent[n])
        .field((m + "score1").c_str(), M::kScore1[n])
        .field((m + "score2").c_str(), M::kScore2[n])
        .field(("flag" + std::to_string(n + 1)).c_str(), M::kFlag[n]);
  }
  r.field("quitDialog", &M::quitDialog)
      .field("Flags", &M::Flags)
      .field("teamGroup", &M::teamGroup)
      .field("matchNumber", &M::matchNumber)
      .field("opponentNames", &M::opponentNames);
}

bool M::HasPendingCup() { return Cup::HasPendingCup(); }

int M::CurrentMatchIndex() const {
  Cup::Opponents o{};
  for (int n = 0; n < 7; ++n) o[n] = this->*kOpponent[n];
  return Cup::CurrentMatchIndex(matchNumber, o);
}

void M::Awake() {
  if (!Flags.empty()) return;
  for (int k = 0; k < Cup::kTeams; ++k) Flags.push_back({content::MenuFlagId(true, k)});
}

void M::Start() {
  if (AudioManager* au = AudioManager::au.get()) au->PlayBackgroundMusic();
  if (HasPendingCup()) {
    Cup::Opponents stored = Cup::LoadOpponents();
    for (int n = 0; n < 7; ++n) this->*kOpponent[n] = stored[n];
  } else {
    // The picker's own wrap first: a player team outside the cup would be
    // stored as one thing and read back as another (team 0, an opponent).
    DrawNewCup(TeamSelectionController::Wrap(TeamSelectionController::teamIndex));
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
  // Both pickers now name this match's sides; the stored player team is made
  // safe to index, as an edited store may hold anything.
  TeamSelectionController2::teamIndex = gm.CurrentMatch;
  TeamSelectionController::teamIndex = SavedKeys::CupTeamIndex(SavedKeys::playerTeamIndex.Get());
}

void M::Update() {
  if (Input::backKeyDown()) QuitDialogue::Toggle(quitDialog.get());
}

// The back key may open the dialogue on the press that also leaves the scene.
void M::OnDestroy() { QuitDialogue::Forget(); }

void M::DrawNewCup(int playerTeam) {
  // Outside 0..31 there is no group letter; the draw then uses group A's range.
  const Cup::Group* group = Cup::GroupOf(playerTeam);
  teamGroup = group ? group->letter : "";
  if (!group) group = &Cup::GroupByLetter('A');
  Cup::Opponents o{};
  for (int n = 0; n < 7; ++n) o[n] = Cup::kNotDrawn;
  Cup::Draw(*group, playerTeam, o);
  for (int n = 0; n < 7; ++n) this->*kOpponent[n] = o[n];
  Cup::StoreNew(o);
  SavedKeys::playerTeamIndex.Set(playerTeam);
  SavedKeys::HasPendingCup.Set(true);
}

void M::ShowFlags() {
  for (int n = 0; n < 7; ++n) {
    // Matches 1 to 3 are always known; each knockout once the player reaches it.
    bool known = n < 3 || matchNumber > n;
    int team = this->*kOpponent[n];
    if (known && team >= 0 && team < static_cast<int>(Flags.size())) SetLabelImage((this->*kFlag[n]).get(), Flags[team]);
    if (n < static_cast<int>(opponentNames.size()))
      SetLabelText(opponentNames[n].get(), known ? Guimanager::TeamName(true, team) : "");
  }
}
