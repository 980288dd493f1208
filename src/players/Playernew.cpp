#include "players/Playernew.h"

#include "match/GameManager.h"
#include "match/InitGame.h"
#include "match/PauseController.h"
#include "platform/core/Registry.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "players/Player.h"
#include "throwins/HandOver.h"
#include "throwins/PlayerFoulHandler.h"

using namespace platform;

namespace {
const bool kFlag = [] {
  Statics::AddFlag("Playernew.noControls", &Playernew::noControls);
  return true;
}();
}  // namespace

REGISTER_COMPONENT(Playernew) {
  RegisterHumanFieldPlayerFields<Playernew>(r);
  r.field("sprintbar", &Playernew::sprintbar).field("acb", &Playernew::acb);
}

void Playernew::Start() {
  SetUpControls();
  ShowEffect(false);
  initialPosition = targetPosition = transform()->position();
  FindTheSide();
}

// The throw-in handler stands in for the `Player` beside this one; without
// that `Player` there is nobody to hand over for, and this player waits.
void Playernew::HandOverThrowIn() {
  Player* field = GetComponent<Player>();
  if (!field) return;
  field->setEnabled(false);
  for (PlayerFoulHandler* handler : gameObject()->GetComponents<PlayerFoulHandler>()) handler->setEnabled(true);
}

void Playernew::Update() {
  if (Input::GetKey(kPassKey)) StartSequence(PassTheBall());
  if (noControls) {
    StartClip(kIdle);
    return;
  }
  if (throwins::FoulPending()) {
    HandOverThrowIn();
    return;
  }
  if (!TakeUpTheBall()) return;

  // No pause or half-time test here: the joystick is dead while play waits,
  // the touch buttons are not.
  bool chosen = Controllable();
  if (chosen) {
    Lead();
    SprintWithBar();
    chosen = Controllable();
  }
  // Home while play waits, whichever side kicks off.
  if (RunsToTheBall(chosen)) chosen = RunToTheBall();
  FollowPlay(chosen);
}

// The throw-in handler switches the `Player` beside this one on when it is
// done; control stays here.
void Playernew::LateUpdate() {
  if (throwins::FoulPending()) return;
  if (Player* field = GetComponent<Player>(); field && field->enabled()) field->setEnabled(false);
}

// Kept up while the HUD's pause panel is open: only the pause controller's
// flag hides the buttons.
void Playernew::OnGUI() {
  if (PauseController::isPaused || InitGame::matchcomplete || InitGame::halfComplete ||
      !GameManager::SharedObject().IsGameReady)
    return;
  DrawButtons();
}

void Playernew::ShowEffect(bool on) {
  if (GameObject* effect = acb.get(); effect && effect->activeSelf() != on) effect->SetActive(on);
}

// The bar loses 0.015 of its z scale per second of sprint (0.15 for the
// whole stamina); the effect shows only while this player sprints with the ball.
void Playernew::SprintWithBar() {
  if (Sprint()) {
    if (GameObject* bar = sprintbar.get()) {
      Vector3 s = bar->transform()->localScale();
      bar->transform()->setLocalScale({s.x, s.y, s.z - kBarShrink * Time::deltaTime()});
    }
    ShowEffect(moveSpeed > kRunSpeed && sprintStamina > 0 && Controllable());
  } else {
    ShowEffect(false);
  }
  if (!Controllable() || !HasTheBall()) ShowEffect(false);
}
