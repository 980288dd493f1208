/*
 * Runs the action of a menu or match button and the back key. A release over the button restores
 * its picture and calls Act, which switches on buttonType; scene changes come either from a fixed
 * target or from the kBack and kNext tables, searched by current scene and by a condition on mode
 * and pending cup. The roles that leave or restart a match first reset the shared pause, mute and
 * time-scale state, because those are statics and engine settings rather than members of a button.
 */
#include "menus/ButtonAction.h"

#include "audio/AudioManager.h"
#include "content/TeamData.h"
#include "match/GameManager.h"
#include "match/InitGame.h"
#include "match/Manager.h"
#include "match/OtherDialoguesActive.h"
#include "match/PauseController.h"
#include "match/PlayerPosition.h"
#include "menus/ButtonController.h"
#include "menus/Cup.h"
#include "menus/FlowTeams.h"
#include "menus/QuitDialogue.h"
#include "menus/SavedKeys.h"
#include "menus/TeamSelectionController.h"
#include "menus/TeamSelectionController2.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/services/Web.h"
#include "util/UtilSettings.h"
#include "platform/ui/Graphics.h"

using namespace platform;

REGISTER_COMPONENT(ButtonAction) {
  r.field("buttonType", &ButtonAction::buttonType).field("oda", &ButtonAction::oda).field("link", &ButtonAction::link);
}

namespace {
constexpr const char* kMainMenu = "MainMenu";
constexpr const char* kGameSelection = "GameSelectionScene";
constexpr const char* kFirstTeam = "1stTeamSelection";
constexpr const char* kSecondTeam = "2ndTeamSelection";
constexpr const char* kGroups = "GroupsScene";
constexpr const char* kMatches = "MatchesScene";
constexpr const char* kKickOff = "KickOffScene";
constexpr const char* kQuitDialog = "QuitDialog";
constexpr int kCupWon = 8;      // "matchNumber" once the final is won
// With matchNumber 3 the main-menu role returns to the cup's matches; 7 lies between the two
// limits and goes to the main menu.
constexpr int kLastResumed = 6;  // up to here a return from a match resumes the cup screen

void Click() {
  // Counted whether or not an AudioManager exists to play the sound.
  ++ButtonAction::clicks;
  if (AudioManager* au = AudioManager::au.get()) au->PlayButtonClickSound();
}
// Shares its name with the Cup namespace. A plain call finds this function, while
// Cup::HasPendingCup() still reaches the namespace, because a name before :: is looked up only
// among namespaces, types and templates.
bool Cup() { return !GameManager::SharedObject().isQuickMatch; }
const std::string& Here() { return SceneManager::ActiveSceneName(); }

// Leaving a match: the end-of-half mute must not follow the player out.
void LeaveMatchState() {
  Manager::pause = false;
  PauseController::isMuted = false;
  AudioListener::setVolume(1);
}

enum class When { Always, Pending, CupPending, CupNotPending, Quick, InCup };

// Pending looks at the stored cup alone, whatever the mode; the two Cup variants also need cup
// mode, so neither holds in a quick match.
bool Holds(When w) {
  switch (w) {
    case When::Always: return true;
    case When::Pending: return Cup::HasPendingCup();
    case When::CupPending: return Cup() && Cup::HasPendingCup();
    case When::CupNotPending: return Cup() && !Cup::HasPendingCup();
    case When::Quick: return !Cup();
    case When::InCup: return Cup();
  }
  return false;
}

struct Step {
  const char* scene;
  When when;
  const char* loads;
};

// The back key, first matching row.
constexpr Step kBack[] = {
    {kGameSelection, When::Always, kMainMenu},   {kFirstTeam, When::Always, kGameSelection},
    {kSecondTeam, When::Always, kFirstTeam},     {kMatches, When::Pending, kGameSelection},
    {kKickOff, When::CupPending, kMatches},      {kKickOff, When::CupNotPending, kFirstTeam},
    {kKickOff, When::Quick, kSecondTeam},        {kGroups, When::InCup, kFirstTeam},
};

// The Next role, first matching row.
constexpr Step kNext[] = {
    {kFirstTeam, When::Quick, kSecondTeam}, {kFirstTeam, When::InCup, kGroups}, {kGroups, When::InCup, kMatches},
    {kMatches, When::InCup, kKickOff},      {kSecondTeam, When::Always, kKickOff},
};

template <size_t N>
std::string Lookup(const Step (&table)[N], const std::string& scene) {
  // Rows for one scene are told apart by their condition: back from KickOffScene in a quick match
  // fails both cup rows and takes the third, to 2ndTeamSelection.
  for (const Step& s : table)
    if (scene == s.scene && Holds(s.when)) return s.loads;
  return "";
}

void Load(const std::string& scene) {
  // An empty name is Lookup's answer when no row matches, and the player then stays on the current
  // scene.
  if (!scene.empty()) SceneManager::LoadScene(scene);
}

void StartMode(bool quick) {
  GameManager& gm = GameManager::SharedObject();
  gm.isQuickMatch = quick;
  gm.IsFirstHalf = true;
  PlayerPosition::PlayerTurn = true;
}

void PrevTeam() {
  if (Here() == kFirstTeam) {
    --TeamSelectionController::teamIndex;
  } else if (Here() == kSecondTeam) {
    int& o = TeamSelectionController2::teamIndex;
    // Steps over the player's own team so that the two sides differ: with the player on 3 and the
    // opponent on 4, 4 - 1 is 3, so 2 is subtracted and the opponent becomes 2.
    o -= o - 1 == TeamSelectionController::teamIndex ? 2 : 1;
  }
}

void NextTeam() {
  if (Here() == kFirstTeam) ++TeamSelectionController::teamIndex;
  else if (Here() == kSecondTeam) ++TeamSelectionController2::teamIndex;
}

// Clears the match state before choosing a scene, so every way out below leaves with play
// unpaused, time running and sound on.
void MainMenuRole() {
  InitGame::matchcomplete = false;
  InitGame::halfComplete = false;
  PauseController::isPaused = false;
  Time::setTimeScale(1);
  PlayerPosition::PlayerTurn = !PlayerPosition::PlayerTurn;
  LeaveMatchState();
  AudioManager* au = AudioManager::au.get();
  // Tested before the match number: while that still reads 8 in cup mode, the branch below would
  // load the final scene again.
  if (Here() == InitGame::kFinalScene) return Load(kMainMenu);
  int next = SavedKeys::matchNumber.Get();
  if (Cup() && next >= kCupWon) {
    // The won cup is no longer pending, so the InternationalCup role next leads to team selection
    // instead of the matches screen.
    SavedKeys::HasPendingCup.Set(false);
    return Load(InitGame::kFinalScene);
  }
  if (Cup() && next <= kLastResumed) {
    if (au) au->StopAudienceSound();
    if (au) au->StopOnGoalRoar();
    return Load(kMatches);
  }
  if (au) au->StopOnGoalRoar();
  Load(kMainMenu);
}

void PlaySecondHalf() {
  Manager::PrepareSecondHalf();
  PauseController::isPaused = false;
  Time::setTimeScale(1);
  LeaveMatchState();
  // A cup match passes through the kick-off screen again; a quick match goes straight back to the
  // pitch.
  Load(Cup() ? kKickOff : ButtonAction::kMatchScene);
}

// Restarts from the first half at 0-0. The mode and the chosen teams are left as they are.
void Replay() {
  GameManager& gm = GameManager::SharedObject();
  gm.IsFirstHalf = true;
  gm.IsGameReady = true;
  gm.playerTeamGoals = 0;
  gm.opponentTeamGoals = 0;
  PauseController::isPaused = false;
  Time::setTimeScale(1);
  LeaveMatchState();
  Load(ButtonAction::kMatchScene);
}
}  // namespace

std::string ButtonAction::BackTarget(const std::string& scene) { return Lookup(kBack, scene); }

void ButtonAction::backPressed() {
  Click();
  Load(BackTarget(Here()));
}

void ButtonAction::Start() {
  // A reference already set in the scene wins. If there is no main camera either, oda stays empty,
  // which the Pause role allows for.
  if (!oda)
    if (GameObject* cam = Find("Main Camera")) oda = cam->GetComponent<OtherDialoguesActive>();
}

void ButtonAction::Update() {
  if (Input::backKeyDown()) backPressed();
}

void ButtonAction::OnMouseDown() {
  auto* feedback = gameObject()->GetComponent<ButtonController>();
  if (feedback && !feedback->hoverTexture.empty())
    if (auto* img = gameObject()->GetComponent<ui::Image>()) img->texture = feedback->hoverTexture;
}

void ButtonAction::OnMouseUpAsButton() {
  auto* feedback = gameObject()->GetComponent<ButtonController>();
  // Only the picture depends on the ButtonController; a button without one, or without a normal
  // picture, still acts.
  if (feedback && !feedback->normalTexture.empty())
    if (auto* img = gameObject()->GetComponent<ui::Image>()) img->texture = feedback->normalTexture;
  Act();
}

void ButtonAction::Act() {
  if (buttonType == Buttons::None) return;
  // MainMenu is left out because its own case calls Click, and one press would otherwise count
  // twice.
  if (buttonType != Buttons::MainMenu) Click();
  switch (buttonType) {
    case Buttons::Play: return Load(kGameSelection);
    case Buttons::MoreGames: Web::OpenURL(link); return;
    // The game's one store page, as the panel menu's and the share buttons' open it.
    case Buttons::RateUs: Web::OpenURL(link.empty() ? UtilSettings::StorePageLink() : link); return;
    case Buttons::QuickMatch: StartMode(true); return Load(kFirstTeam);
    case Buttons::InternationalCup: StartMode(false); return Load(Cup::HasPendingCup() ? kMatches : kFirstTeam);
    case Buttons::Back: return backPressed();
    case Buttons::Next: return Load(Lookup(kNext, Here()));
    case Buttons::PrevTeam: return PrevTeam();
    case Buttons::NextTeam: return NextTeam();
    case Buttons::KickOff:
      // The teams go into the store and are flushed before the match scene is requested.
      FlowTeams::WriteMatchTeams();
      SavedKeys::Flush();
      return Load(kMatchScene);
    case Buttons::MainMenu: Click(); return MainMenuRole();
    case Buttons::PlaySecondHalf: return PlaySecondHalf();
    case Buttons::Replay: return Replay();
    case Buttons::YES_QUIT: Application::Quit(); return;
    case Buttons::NO_QUIT: return QuitDialogue::Close(Find(kQuitDialog));
    case Buttons::Resume: PauseController::isPaused = false; return;
    case Buttons::Share: return;
    case Buttons::Pause:
      // Pausing is refused while another dialogue is open. Without an oda there is nothing to ask,
      // and the pause goes ahead.
      if (!(oda && oda->isOtherDialogueActive)) PauseController::isPaused = true;
      return;
    case Buttons::None: return;
  }
}
