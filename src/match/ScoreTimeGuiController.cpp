/*
 * Polls the pause flag each frame and switches the group between two heights, writing the
 * position, with x and z at zero, only when the height differs.
 */
#include "match/ScoreTimeGuiController.h"

#include "match/PauseController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(ScoreTimeGuiController) { r.field("yPosition", &ScoreTimeGuiController::yPosition); }

void ScoreTimeGuiController::Update() {
  const float height = PauseController::isPaused ? kHiddenHeight : kShownHeight;
  if (transform()->position().y != height) transform()->setPosition({0, height, 0});
}
