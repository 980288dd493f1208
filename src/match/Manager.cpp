#include "match/Manager.h"
#include <algorithm>

#include "ads/AdsManager.h"
#include "match/GameManager.h"
#include "match/InitGame.h"
#include "match/LabelImage.h"
#include "match/LabelText.h"
#include "match/PauseController.h"
#include "match/TimeFieldController.h"
#include "menus/Guimanager.h"
#include "menus/SavedKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/services/Analytics.h"

using namespace platform;

REGISTER_COMPONENT(Manager) {
  r.field("pausepanel", &Manager::pausepanel)
      .field("completepanel", &Manager::completepanel)
      .field("halfcomplete", &Manager::halfcomplete)
      .field("matchcomplete", &Manager::matchcomplete)
      .field("team1Goals", &Manager::team1Goals)
      .field("Team2Goals", &Manager::Team2Goals)
      .field("team1Goalshalf", &Manager::team1Goalshalf)
      .field("Team2Goalshalf", &Manager::Team2Goalshalf)
      .field("team1Goalscompleted", &Manager::team1Goalscompleted)
      .field("Team2Goalscompleted", &Manager::Team2Goalscompleted)
      .field("time", &Manager::time)
      .field("half", &Manager::half)
      .field("team1flag", &Manager::team1flag)
      .field("team2flag", &Manager::team2flag)
      .field("team1flaghalf", &Manager::team1flaghalf)
      .field("team2flaghalf", &Manager::team2flaghalf)
      .field("team1flagcomplate", &Manager::team1flagcomplate)
      .field("team2flagcomplete", &Manager::team2flagcomplete)
      .field("flags", &Manager::flags)
      .field("flagsTournment", &Manager::flagsTournment)
      .field("neutralFlag", &Manager::neutralFlag)
      .field("camera", &Manager::camera)
      .field("once", &Manager::once)
      .method("buttons", &Manager::buttons);
}

namespace {
void SendLevelEvent(const char* name) {
  Analytics::CustomEvent(name, {{Manager::kLevelParameter, SavedKeys::Levelno.Get()}});
}

void SetCount(const Ref<GameObject>& label, int goals) { SetLabelText(label.get(), std::to_string(goals)); }

void Activate(const Ref<GameObject>& panel) {
  if (GameObject* p = panel.get()) p->SetActive(true);
}
}  // namespace

int Manager::HumanTeam() const { return Guimanager::team1; }

int Manager::ComputerTeam() const {
  // A match opened without the menu leaves both sides on one team; the kits
  // then dress the computer side in the next team, and its flag follows them.
  const int teams = static_cast<int>((GameManager::SharedObject().isQuickMatch ? flags : flagsTournment).size());
  const int human = HumanTeam(), computer = Guimanager::team2;
  if (computer == human && human >= 0 && human < teams && teams > 1) return (human + 1) % teams;
  return computer;
}

const TextureRef& Manager::FlagOf(int team) {
  const std::vector<TextureRef>& set = GameManager::SharedObject().isQuickMatch ? flags : flagsTournment;
  if (team >= 0 && team < static_cast<int>(set.size())) return set[team];
  // The store is not validated: a stale or edited index must not take the HUD down.
  if (!warnedFlag_)
    Debug::LogError("Manager: no flag for team index " + std::to_string(team) + " (" +
                    (GameManager::SharedObject().isQuickMatch ? "flags" : "flagsTournment") + " holds " +
                    std::to_string(set.size()) + ")");
  warnedFlag_ = true;
  return neutralFlag;
}

void Manager::Start() {
  SendLevelEvent(kLevelStart);
  ismatchscene = false;
  once = true;
  const bool firstHalf = GameManager::SharedObject().IsFirstHalf;
  SetLabelText(half.get(), firstHalf ? kFirstHalfText : kSecondHalfText);
  const TextureRef& human = FlagOf(HumanTeam());
  const TextureRef& computer = FlagOf(ComputerTeam());
  SetLabelImage(team1flag.get(), human);
  SetLabelImage(team1flagcomplate.get(), human);
  SetLabelImage(team1flaghalf.get(), human);
  SetLabelImage(team2flag.get(), computer);
  SetLabelImage(team2flagcomplete.get(), computer);
  SetLabelImage(team2flaghalf.get(), computer);
  if (AdsManager* ads = AdsManager::Instance.get()) {
    ads->hideBanner();
    ads->hidesmartBanner();
  }
}

void Manager::Update() {
  const GameManager& gm = GameManager::SharedObject();
  // The second half is seen from the other side: the human team moves right.
  const bool firstHalf = gm.IsFirstHalf;
  SetCount(team1Goals, firstHalf ? gm.playerTeamGoals : gm.opponentTeamGoals);
  SetCount(Team2Goals, firstHalf ? gm.opponentTeamGoals : gm.playerTeamGoals);
  SetLabelImage(team1flag.get(), FlagOf(firstHalf ? HumanTeam() : ComputerTeam()));
  SetLabelImage(team2flag.get(), FlagOf(firstHalf ? ComputerTeam() : HumanTeam()));

  // A half that ended with play stopped at 45:00 (a goal, a catch) still opens its panel.
  const bool halfOver = InitGame::matchcomplete || InitGame::halfComplete;
  if (!gm.IsGameReady && !halfOver) return;
  SetLabelText(time.get(), clock_(std::min(gm.GameTime, InitGame::kHalfLength)));
  // The panels open while the clock reads 45:00 and play still runs; the
  // clock stops play on its next tick and the panels stay.
  if (gm.GameTime < InitGame::kHalfLength) return;
  if (firstHalf) {
    SetCount(team1Goalshalf, gm.playerTeamGoals);
    SetCount(Team2Goalshalf, gm.opponentTeamGoals);
    Activate(halfcomplete);
    EndOfHalfReport(kLevelHalf);
  } else {
    EndOfHalfReport(kLevelComplete);
    Activate(completepanel);
    SetCount(team1Goalscompleted, gm.playerTeamGoals);
    SetCount(Team2Goalscompleted, gm.opponentTeamGoals);
  }
}

void Manager::EndOfHalfReport(const char* event) {
  if (!once) return;
  // Silent behind the panel; the pause controller keeps it so.
  PauseController::isMuted = true;
  AudioListener::setVolume(0);
  once = false;
  SendLevelEvent(event);
  if (AdsManager* ads = AdsManager::Instance.get()) {
    ads->showads();
    ads->showBanner();
  }
}

void Manager::OnDestroy() {
  if (!PauseController::isMuted) return;
  PauseController::isMuted = false;
  AudioListener::setVolume(1);
}
