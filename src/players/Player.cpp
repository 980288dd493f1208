#include "players/Player.h"

#include "match/GameManager.h"
#include "match/InitGame.h"
#include "match/Manager.h"
#include "match/PauseController.h"
#include "match/PlayerPosition.h"
#include "platform/core/Registry.h"
#include "throwins/HandOver.h"
#include "throwins/PlayerFoulHandler.h"

using namespace platform;

namespace {
// Where every player heads once the match is over.
const Vector3 kFullTimeSpot{-8.4f, 1, 2.6f};
}  // namespace

REGISTER_COMPONENT(Player) { RegisterHumanFieldPlayerFields<Player>(r); }

void Player::Awake() { loadedAt_ = transform()->position(); }

void Player::Start() {
  SetUpControls();
  ChooseHome();
  FindTheSide();
}

// The kick-off taker is put on its spot by the kick-off positioning on its
// own first frame, which may come before this one: its home is the spot the
// scene gave it (its kick-off spot), so that it walks back to the centre
// before each of its side's kick-offs whichever half it is. Everyone else
// is at home where it stands on its first frame.
void Player::ChooseHome() {
  if (InitGame::halfComplete) {
    initialPosition = kFullTimeSpot;
    return;
  }
  Vector3 home = GetComponent<PlayerPosition>() ? loadedAt_ : transform()->position();
  initialPosition = home;
  targetPosition = home;
}

void Player::Update() {
  if (noControls) {
    StartClip(kIdle);
    return;
  }
  // A throw-in is the handler's; without one this player waits it out.
  if (throwins::FoulPending()) {
    throwins::HandOver<PlayerFoulHandler>(*this);
    return;
  }
  if (!TakeUpTheBall()) return;
  const GameManager& gm = GameManager::SharedObject();

  bool chosen = Controllable();
  if (chosen && !PauseController::isPaused && !InitGame::matchcomplete && !InitGame::halfComplete) {
    Lead();
    Sprint();
    ReadKeys();
    chosen = Controllable();
  }
  // Before its side's kick-off it walks home.
  if (RunsToTheBall(chosen) && gm.IsGameReady) chosen = RunToTheBall();
  if (RunsToTheBall(chosen) && !gm.IsGameReady && PlayerPosition::PlayerTurn) chosen = RunToTheBall();
  FollowPlay(chosen);
}

void Player::OnGUI() {
  if (Manager::pause || InitGame::matchcomplete || InitGame::halfComplete ||
      !GameManager::SharedObject().IsGameReady || PauseController::isPaused)
    return;
  DrawButtons();
}
