/*
 * Starts the menu music and lets the back key toggle the quit dialogue, whose state is dropped
 * with the scene object.
 */
#include "menus/GUI_MainMenu.h"

#include "audio/AudioManager.h"
#include "menus/QuitDialogue.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/input/Input.h"
#include "platform/ui/Graphics.h"

using namespace platform;

REGISTER_COMPONENT(GUI_MainMenu) { r.field("quitDialog", &GUI_MainMenu::quitDialog).field("btn_no", &GUI_MainMenu::btn_no); }

void GUI_MainMenu::Start() {
  if (AudioManager* au = AudioManager::au.get()) au->PlayBackgroundMusic();
}

void GUI_MainMenu::Update() {
  if (!Input::backKeyDown()) return;
  // The button gets its half-transparent grey before the dialogue toggles; a missing button or
  // image skips only the tint.
  if (GameObject* no = btn_no.get())
    if (auto* img = no->GetComponent<ui::Image>()) img->color = {0.5f, 0.5f, 0.5f, 0.5f};
  QuitDialogue::Toggle(quitDialog.get());
}

void GUI_MainMenu::OnDestroy() { QuitDialogue::Forget(); }
