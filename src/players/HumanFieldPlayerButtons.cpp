// The touch buttons' places, their pictures in the GUI pass, and the
// gamepad buttons that press them.
#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"
#include "players/HumanFieldPlayer.h"

using namespace platform;

namespace {
// Design units on a 640-high screen, from the bottom right corner.
constexpr float kCornerInset = 150;
constexpr float kSprintSize = 130;
constexpr float kButtonSize = 110;
constexpr float kButtonStep = 130;  // from the sprint button to its neighbours
// The charge bar, at the right edge: its bottom stays put and its top rises with the charge.
constexpr float kBarRightInset = 53, kBarWidth = 43, kBarHeight = 236, kBarBottomGap = 10;

const TextureRef& Face(bool pressed, const TextureRef& released, const TextureRef& held) {
  return pressed ? held : released;
}
}  // namespace

// Sprint in the corner, shoot to its left, pass above it; tackle takes the
// shoot button's place (the two are never shown together).
void HumanFieldPlayer::LayOutButtons() {
  const float W = static_cast<float>(Input::screenWidth()), H = static_cast<float>(Input::screenHeight());
  const float x = W - GetValue(kCornerInset), y = H - GetValue(kCornerInset);
  sprintButtonRect = {x, y, GetValue(kSprintSize), GetValue(kSprintSize)};
  shootButtonRect = {x - GetValue(kButtonStep), y, GetValue(kButtonSize), GetValue(kButtonSize)};
  tackleButtonRect = shootButtonRect;
  passButtonRect = {x, y - GetValue(kButtonStep), GetValue(kButtonSize), GetValue(kButtonSize)};
}

// A pad button presses its touch button's rectangle, so the pad goes through
// the same touch rules as a finger.
void HumanFieldPlayer::MapGamepad() {
  GamepadButtons::Map(PadButton::Sprint, [this] { return sprintButtonRect; }, this);
  GamepadButtons::Map(PadButton::Pass, [this] { return passButtonRect; }, this);
  GamepadButtons::Map(PadButton::Shoot, [this] { return shootButtonRect; }, this);
  GamepadButtons::Map(PadButton::Tackle, [this] { return tackleButtonRect; }, this);
}

void HumanFieldPlayer::DrawButtons() {
  if (!theBallScript) return;
  if (HasTheBall()) {
    const float W = static_cast<float>(Input::screenWidth());
    const float full = GetValue(kBarHeight);
    GUI::BeginGroup({W - GetValue(kBarRightInset), full + GetValue(kBarBottomGap) - progress * full,
                     GetValue(kBarWidth), progress * full});
    GUI::DrawTexture({0, 0, GetValue(kBarWidth), full}, barTexture);
    GUI::EndGroup();
    GUI::DrawTexture(sprintButtonRect, Face(sprintButtonPressed, sprintButton, sprintButtonSel));
    GUI::DrawTexture(passButtonRect, Face(passButtonPressed, passButton, passButtonSel));
    GUI::DrawTexture(shootButtonRect, Face(shootButtonPressed, shootButton, shootButtonSel));
  } else if (Controllable()) {
    GUI::DrawTexture(sprintButtonRect, Face(sprintButtonPressed, sprintButton, sprintButtonSel));
    if (Time::time() - lastTackleTime > kTackleCooldown)
      GUI::DrawTexture(tackleButtonRect, Face(tackleButtonPressed, tackleButton, tackleButtonSel));
  }
}
