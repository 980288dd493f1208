#include "match/TimeFieldController.h"

#include "match/GameManager.h"
#include "match/LabelText.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(TimeFieldController) {}

std::string ClockText(int gameTime) {
  const int seconds = gameTime % 60;
  // Appended piece by piece: GCC 12 warns (-Wrestrict) on the chain of operator+.
  std::string text = gameTime < 600 ? "0" : "";
  text += std::to_string(gameTime / 60);
  text += seconds < 10 ? ":0" : ":";
  text += std::to_string(seconds);
  return text;
}

void TimeFieldController::Update() {
  const GameManager& gm = GameManager::SharedObject();
  if (gm.IsGameReady) SetLabelText(gameObject(), clock_(gm.GameTime));
}
