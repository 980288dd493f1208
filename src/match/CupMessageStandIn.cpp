/*
 * Draws the stored message above a centred button, and loads the menu scene when the button
 * reports a press.
 */
#include "match/CupMessageStandIn.h"

#include "menus/SavedKeys.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"

using namespace platform;

REGISTER_COMPONENT(CupMessageStandIn) {}

void CupMessageStandIn::OnGUI() {
  const float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
  // Sizes are laid out for a screen 640 high and scale with the height: at 1280, s is 2 and the
  // button is 480 by 140.
  const float s = h / 640;
  GUIStyle big;
  big.fontSize = static_cast<int>(36 * s);
  big.wordWrap = true;
  big.bold = true;
  GUI::Label({0, h * 0.25f, w, h * 0.3f}, SavedKeys::message.Get(), big);
  if (GUI::Button({(w - 240 * s) / 2, h * 0.65f, 240 * s, 70 * s}, "MENU")) SceneManager::LoadScene(kMenuScene);
}
