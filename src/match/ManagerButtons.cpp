// The HUD's buttons: each calls Manager::buttons with its command word.
#include <utility>

#include "ads/AdsManager.h"
#include "audio/AudioManager.h"
#include "match/GameManager.h"
#include "match/InitGame.h"
#include "match/LabelText.h"
#include "match/Manager.h"
#include "match/PauseController.h"
#include "match/PlayerPosition.h"
#include "match/RadarSystem.h"
#include "menus/SavedKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

using namespace platform;

namespace {
constexpr const char* kMatchScene = "MatchScene";
constexpr const char* kMainMenu = "MainMenu";
constexpr int kCupWon = 8;  // "matchNumber" once the final is won

void Click() {
  if (AudioManager* au = AudioManager::au.get()) au->PlayButtonClickSound();
}

template <class... Calls>
void Ads(Calls... calls) {
  if (AdsManager* ads = AdsManager::Instance.get()) (..., (ads->*calls)());
}

// The HUD reloads the match scene it is in: the plain match or a variant of it.
std::string ThisMatchScene() {
  const std::string& active = SceneManager::ActiveSceneName();
  return active.empty() ? kMatchScene : active;
}

void SetPanel(const Ref<GameObject>& panel, bool on) {
  if (GameObject* p = panel.get()) p->SetActive(on);
}

// Sound back on, the end-of-half mute with it.
void SoundOn() {
  PauseController::isMuted = false;
  AudioListener::setVolume(1);
}

void Unpause() {
  Manager::pause = false;
  PauseController::isPaused = false;
}

// The panels open while the clock reads 45:00 and play still runs; the half
// ends (the whistle, the cup's result) on the clock's next tick. A tap on the
// panel before then would leave the half without its end.
bool HalfStillEnding() {
  const GameManager& gm = GameManager::SharedObject();
  return gm.GameTime >= InitGame::kHalfLength && !InitGame::matchcomplete && !InitGame::halfComplete &&
         FindObjectOfType<InitGame>();
}
}  // namespace

void Manager::buttons(std::string word) {
  static const std::pair<const char*, void (Manager::*)()> kWords[] = {
      {"pause", &Manager::Pause},     {"resume", &Manager::Resume}, {"replay", &Manager::Replay},
      {"2ndhalf", &Manager::SecondHalf}, {"menu", &Manager::Menu},  {"next", &Manager::Next},
  };
  for (const auto& [name, run] : kWords)
    if (word == name) return (this->*run)();
}

void Manager::SetRadar(bool on) const {
  if (GameObject* c = camera.get())
    if (auto* radar = c->GetComponent<RadarSystem>()) radar->setEnabled(on);
}

void Manager::ClosePanels() {
  Unpause();
  Click();
  SetPanel(pausepanel, false);
  SetPanel(completepanel, false);
}

void Manager::Pause() {
  // One paused state with the back key's, so the pause controller keeps it.
  pause = true;
  PauseController::isPaused = true;
  Time::setTimeScale(0);
  Click();
  SetPanel(pausepanel, true);
  AudioListener::setVolume(0);
  SetRadar(false);
  Ads(&AdsManager::showsmartBanner, &AdsManager::showads);
}

void Manager::Resume() {
  Unpause();
  Click();
  Time::setTimeScale(1);
  SetPanel(pausepanel, false);
  SoundOn();
  SetRadar(true);
  Ads(&AdsManager::hideBanner, &AdsManager::hidesmartBanner);
}

void Manager::Replay() {
  ClosePanels();
  Click();
  GameManager& gm = GameManager::SharedObject();
  gm.IsFirstHalf = true;
  gm.IsGameReady = true;
  gm.playerTeamGoals = 0;
  gm.opponentTeamGoals = 0;
  SceneManager::LoadScene(ThisMatchScene());
  SoundOn();
  Time::setTimeScale(1);
  Ads(&AdsManager::hidesmartBanner, &AdsManager::hideBanner);
}

void Manager::PrepareSecondHalf() {
  InitGame::halfComplete = false;
  PlayerPosition::PlayerTurn = false;
  GameManager& gm = GameManager::SharedObject();
  gm.GameTime = 0;
  gm.IsFirstHalf = false;
  gm.IsGameReady = true;
}

void Manager::SecondHalf() {
  if (HalfStillEnding()) return;
  Unpause();
  once = true;
  SetLabelText(half.get(), kSecondHalfText);
  Click();
  PrepareSecondHalf();
  SoundOn();
  // A HUD pause opened over the half-time panel must not carry into the second half.
  Time::setTimeScale(1);
  Ads(&AdsManager::hideBanner);
  SceneManager::LoadScene(ThisMatchScene());
}

void Manager::Menu() {
  if (HalfStillEnding()) return;
  ClosePanels();
  InitGame::matchcomplete = false;
  InitGame::halfComplete = false;
  SoundOn();
  Time::setTimeScale(1);
  PlayerPosition::PlayerTurn = !PlayerPosition::PlayerTurn;
  SceneManager::LoadScene(MenuScene());
  Ads(&AdsManager::hidesmartBanner);
}

std::string Manager::MenuScene() {
  if (SceneManager::ActiveSceneName() == InitGame::kFinalScene) return kMainMenu;
  AudioManager* au = AudioManager::au.get();
  if (GameManager::SharedObject().isQuickMatch) {
    if (au) au->StopOnGoalRoar();
    return kMainMenu;
  }
  if (SavedKeys::matchNumber.Get() < kCupWon) {
    // Every cup match still to play, the final included, is resumed from the cup panel.
    SavedKeys::HasPendingCup.Set(true);
    if (au) au->StopAudienceSound();
    if (au) au->StopOnGoalRoar();
    ismatchscene = true;
    return kMainMenu;
  }
  SavedKeys::HasPendingCup.Set(false);
  return InitGame::kFinalScene;
}

void Manager::Next() {
  ClosePanels();
  SoundOn();
  Time::setTimeScale(1);
  Ads(&AdsManager::hidesmartBanner);
}
