/*
 * Shows the stored closing message, coloured by its outcome, and leads back to the menu. Start()
 * first clears the pending cup and flushes, so quitting from this scene does not bring the
 * finished cup back.
 */
#include "menus/FinalMessageScript.h"

#include <string>

#include "match/LabelText.h"
#include "menus/SavedKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "audio/AudioManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenElements.h"

using namespace platform;

REGISTER_COMPONENT(FinalMessageScript) { r.method("MainMenu", &FinalMessageScript::MainMenu); }

namespace {
const Color kLost{0.92f, 0.16f, 0.16f, 1};
const Color kWon{0.2f, 0.85f, 0.3f, 1};
}  // namespace

void FinalMessageScript::Start() {
  SavedKeys::HasPendingCup.Set(false);
  SavedKeys::Flush();
  const std::string text = SavedKeys::message.Get();
  SetLabelText(gameObject(), text);
  // rfind() from position 0 tests only the beginning: a text starting with "Sorry" turns red,
  // anything else green.
  const Color color = text.rfind(kSorry, 0) == 0 ? kLost : kWon;
  if (auto* label = gameObject()->GetComponent<ui::Text>()) label->color = color;
  if (auto* label = gameObject()->GetComponent<ScreenText>()) label->color = color;
}

void FinalMessageScript::MainMenu() {
  if (AudioManager* au = AudioManager::au.get()) au->PlayButtonClickSound();
  SceneManager::LoadScene(kMenuScene);
}
