/*
 * Feeds one SDL game controller into GamepadFeed. UseSdlGamepad registers Poll, which keeps the
 * open controller in gPad between polls, closes it once it detaches and then searches for another.
 * With a pad open, a poll sends current levels rather than changes, leaving GamepadFeed to turn
 * them into presses.
 */
#include "platform/input/GamepadSdl.h"

#include <SDL.h>

#include "platform/input/Gamepad.h"

namespace platform {
namespace {
SDL_GameController* gPad = nullptr;
int gScanIn = 0;

void Poll() {
  if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return;
  if (gPad && !SDL_GameControllerGetAttached(gPad)) {
    SDL_GameControllerClose(gPad);
    gPad = nullptr;
    GamepadFeed::Reset();  // let go of everything it held
  }
  if (!gPad) {
    // The count starts at 0, so the first poll scans at once; an empty scan makes the next 60
    // polls return here, and so does losing a pad.
    if (gScanIn-- > 0) return;
    gScanIn = 60;  // look for a new pad about once a second
    for (int i = 0; i < SDL_NumJoysticks() && !gPad; ++i)
      if (SDL_IsGameController(i)) gPad = SDL_GameControllerOpen(i);
    if (!gPad) return;
  }
  auto button = [](SDL_GameControllerButton b) { return SDL_GameControllerGetButton(gPad, b) != 0; };
  auto axis = [](SDL_GameControllerAxis a) { return SDL_GameControllerGetAxis(gPad, a) / 32767.0f; };
  GamepadFeed::SetButton(PadButton::Shoot, button(SDL_CONTROLLER_BUTTON_A));
  GamepadFeed::SetButton(PadButton::Pass, button(SDL_CONTROLLER_BUTTON_X));
  GamepadFeed::SetButton(PadButton::Tackle, button(SDL_CONTROLLER_BUTTON_B));
  GamepadFeed::SetButton(PadButton::Sprint, button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER) ||
                                                axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 0.5f);
  GamepadFeed::SetBack(button(SDL_CONTROLLER_BUTTON_START) || button(SDL_CONTROLLER_BUTTON_BACK));
  // SDL's stick y points down; ours points up.
  GamepadFeed::SetStick(axis(SDL_CONTROLLER_AXIS_LEFTX), -axis(SDL_CONTROLLER_AXIS_LEFTY));
}
}  // namespace

void UseSdlGamepad() { SetGamepadPoller(Poll); }
}  // namespace platform
