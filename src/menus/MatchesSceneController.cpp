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

REGISTER_COMPONENT(MatchesSceneController) {
  CupScreen::RegisterFields(r);
  r.field("quitDialog", &M::quitDialog).field("Flags", &M::Flags);
}

void M::Awake() {
  if (!Flags.empty()) return;
  for (int k = 0; k < Cup::kTeams; ++k) Flags.push_back({content::MenuFlagId(true, k)});
}

void M::Start() {
  if (AudioManager* au = AudioManager::au.get()) au->PlayBackgroundMusic();
  if (HasPendingCup()) {
    setOpponents(Cup::LoadOpponents());
  } else {
    // The picker's own wrap first: a player team outside the cup would be
    // stored as one thing and read back as another (team 0, an opponent).
    DrawNewCup(TeamSelectionController::Wrap(TeamSelectionController::teamIndex));
  }
  LoadScores();
  ShowFlags(Flags, {});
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
  Cup::Opponents o;
  o.fill(Cup::kNotDrawn);
  Cup::Draw(*group, playerTeam, o);
  setOpponents(o);
  Cup::StoreNew(o);
  SavedKeys::playerTeamIndex.Set(playerTeam);
  SavedKeys::HasPendingCup.Set(true);
}
