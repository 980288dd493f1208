// The stamina player's touch buttons: their places, their pictures and the
// gamepad buttons that press them.
#include "match/GameManager.h"
#include "match/InitGame.h"
#include "match/PauseController.h"
#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"
#include "players/Playernew.h"

using namespace platform;

namespace {
constexpr float kCornerInset = 150;
constexpr float kSprintSize = 130;
constexpr float kButtonSize = 110;
constexpr float kButtonStep = 130;
constexpr float kBarRightInset = 53, kBarWidth = 43, kBarHeight = 236, kBarBottomGap = 10;

const TextureRef& Face(bool pressed, const TextureRef& released, const TextureRef& held) {
  return pressed ? held : released;
}
}  // namespace

// The places are measured in from the screen's bottom right corner, with y growing downwards: pass
// sits one step above sprint, shoot one step to its left.
void Playernew::LayOutButtons() {
  const float W = static_cast<float>(Input::screenWidth()), H = static_cast<float>(Input::screenHeight());
  const float x = W - GetValue(kCornerInset), y = H - GetValue(kCornerInset);
  sprintButtonRect = {x, y, GetValue(kSprintSize), GetValue(kSprintSize)};
  shootButtonRect = {x - GetValue(kButtonStep), y, GetValue(kButtonSize), GetValue(kButtonSize)};
  // Shoot and tackle can share one place because possession decides between them: both OnGUI and
  // ReadTouch use shoot with the ball and tackle without it.
  tackleButtonRect = shootButtonRect;
  passButtonRect = {x, y - GetValue(kButtonStep), GetValue(kButtonSize), GetValue(kButtonSize)};
}

void Playernew::MapGamepad() {
  // Each mapping hands over a function that reads the rectangle when called, not a copy, so it
  // follows a later LayOutButtons.
  GamepadButtons::Map(PadButton::Sprint, [this] { return sprintButtonRect; }, this);
  GamepadButtons::Map(PadButton::Pass, [this] { return passButtonRect; }, this);
  GamepadButtons::Map(PadButton::Shoot, [this] { return shootButtonRect; }, this);
  GamepadButtons::Map(PadButton::Tackle, [this] { return tackleButtonRect; }, this);
}

// The field player's buttons, kept up while the HUD's pause panel is open
// (only the pause controller's flag hides them).
void Playernew::OnGUI() {
  const GameManager& gm = GameManager::SharedObject();
  if (PauseController::isPaused || InitGame::matchcomplete || InitGame::halfComplete || !gm.IsGameReady) return;
  if (!theBallScript) return;
  if (HasTheBall()) {
    const float W = static_cast<float>(Input::screenWidth());
    const float full = GetValue(kBarHeight);
    // The group's bottom edge stays put while its top rises with the charge. With the constants
    // unscaled, a progress of 0.5 gives a top of 128 and a height of 118, ending at 246 as a full
    // bar does. The picture inside keeps its full height, so it is not squashed.
    GUI::BeginGroup({W - GetValue(kBarRightInset), full + GetValue(kBarBottomGap) - progress * full,
                     GetValue(kBarWidth), progress * full});
    GUI::DrawTexture({0, 0, GetValue(kBarWidth), full}, barTexture);
    GUI::EndGroup();
    GUI::DrawTexture(sprintButtonRect, Face(sprintButtonPressed, sprintButton, sprintButtonSel));
    GUI::DrawTexture(passButtonRect, Face(passButtonPressed, passButton, passButtonSel));
    GUI::DrawTexture(shootButtonRect, Face(shootButtonPressed, shootButton, shootButtonSel));
  } else if (ControllablePlayer() == transform()) {
    GUI::DrawTexture(sprintButtonRect, Face(sprintButtonPressed, sprintButton, sprintButtonSel));
    // The same cooldown test as in TryTackle, so the button stays hidden while a press would do
    // nothing.
    if (Time::time() - lastTackleTime > kTackleCooldown)
      GUI::DrawTexture(tackleButtonRect, Face(tackleButtonPressed, tackleButton, tackleButtonSel));
  }
}
