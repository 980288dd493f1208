/*
 * Rewrites a label from GameManager's goal counts on every fixed step, so a goal or a change of
 * half shows without a notification. The two flags choose the layout; with neither set the label
 * is left alone.
 */
#include "match/ScoreFieldController.h"

#include <string>

#include "match/GameManager.h"
#include "match/LabelText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(ScoreFieldController) {
  r.field("playerGoals", &ScoreFieldController::playerGoals).field("oppositeGoals", &ScoreFieldController::oppositeGoals);
}

void ScoreFieldController::MoveTo(float x) const {
  platform::Vector3 p = transform()->position();
  transform()->setPosition({x, p.y, p.z});
}

void ScoreFieldController::FixedUpdate() {
  const GameManager& gm = GameManager::SharedObject();
  const std::string human = std::to_string(gm.playerTeamGoals), computer = std::to_string(gm.opponentTeamGoals);
  const bool firstHalf = gm.IsFirstHalf;
  // At two human goals to one, this shows "2 - 1" in the first half and "1 - 2" in the second.
  if (playerGoals && oppositeGoals) {
    SetLabelText(gameObject(), firstHalf ? human + " - " + computer : computer + " - " + human);
  } else if (playerGoals) {
    SetLabelText(gameObject(), human);
    MoveTo(firstHalf ? kLeftX : kRightX);
  } else if (oppositeGoals) {
    SetLabelText(gameObject(), computer);
    MoveTo(firstHalf ? kRightX : kLeftX);
  }
}
