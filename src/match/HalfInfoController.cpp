/*
 * Rewrites the half label on each update from the shared match state, whose address Start keeps.
 */
#include "match/HalfInfoController.h"

#include "match/GameManager.h"
#include "match/LabelText.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(HalfInfoController) {}

void HalfInfoController::Start() { gm_ = &GameManager::SharedObject(); }

void HalfInfoController::Update() {
  if (gm_) SetLabelText(gameObject(), gm_->IsFirstHalf ? "1st" : "2nd");
}
