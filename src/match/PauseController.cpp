#include "match/PauseController.h"

#include "match/Manager.h"
#include "match/OtherDialoguesActive.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/VirtualJoystick.h"

using namespace platform;

REGISTER_COMPONENT(PauseController) { r.field("oda", &PauseController::oda).method("pause", &PauseController::pause); }

namespace {
const bool kFlag = [] {
  Statics::AddFlag("PauseController.isMuted", &PauseController::isMuted);
  return true;
}();
}  // namespace

void PauseController::Start() {
  Time::setTimeScale(1);
  isPaused = false;
  isMuted = false;
  if (GameObject* camera = Find("Main Camera")) oda = camera->GetComponent<OtherDialoguesActive>();
  joystick_ = FindObjectOfType<VirtualJoystick>();
}

void PauseController::Update() {
  // Without the dialogue watch the back key stays idle. While the HUD's pause
  // panel is open its own buttons resume: the back key must not run the game
  // under an open panel.
  OtherDialoguesActive* watch = oda.get();
  if (watch && !watch->isOtherDialogueActive && !Manager::pause && Input::backKeyDown()) isPaused = !isPaused;
  Apply();
}

void PauseController::pause() { isPaused = !isPaused; }

void PauseController::Apply() {
  AudioListener::setVolume(isPaused || isMuted ? 0.0f : 1.0f);
  Time::setTimeScale(isPaused ? 0.0f : 1.0f);
  // The HUD's pause has its own panel: the overlay is the back key's alone.
  transform()->setPosition(isPaused && !Manager::pause ? kShown : kHidden);
  // Nothing steers a paused game, and the stick would draw over the overlay.
  if (VirtualJoystick* stick = joystick_.get(); stick && stick->enabled() == isPaused) stick->setEnabled(!isPaused);
}
