#include "match/TimeFieldController.h"

#include "match/GameManager.h"
#include "match/LabelText.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(TimeFieldController) {}

std::string ClockText(int gameTime) {
  const int seconds = gameTime % 60;
  return (gameTime < 600 ? "0" : "") + std::to_string(gameTime / 60) + ":" + (seconds < 10 ? "0" : "") +
         std::to_string(seconds);
}

void TimeFieldController::Update() {
  const GameManager& gm = GameManager::SharedObject();
  if (gm.IsGameReady) SetLabelText(gameObject(), ClockText(gm.GameTime));
}
