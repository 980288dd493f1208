/*
 * Copies GameManager's team and half state onto small labels, one component per label. The two
 * flag images are read once in Start, so GameManager must hold them by then; the other labels read
 * in Update and follow later changes.
 */
#include "menus/TeamLabels.h"

#include "match/GameManager.h"
#include "match/LabelImage.h"
#include "match/LabelText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"

using namespace platform;

REGISTER_COMPONENT(flag1script) {}
REGISTER_COMPONENT(flag2script) {}
REGISTER_COMPONENT(teamname_script) {}
REGISTER_COMPONENT(tnscript) {}
REGISTER_COMPONENT(scoreFieldFlagePosition) {}
REGISTER_COMPONENT(scorefieldFlagePosition2) {}
REGISTER_COMPONENT(SideName) { r.field("opponent", &SideName::opponent); }
REGISTER_COMPONENT(HalfCaption) {}

namespace {
GameManager& Gm() { return GameManager::SharedObject(); }

// A screen element sits at its position in viewport units; a canvas element at its anchors.
void MoveTo(Component* c, float x) {
  // Both anchors get the same x, so the element moves without stretching with its parent, and its
  // y is untouched. Without a RectTransform, x goes into the world position and y and z are kept.
  if (auto* rt = c->gameObject()->GetComponent<ui::RectTransform>()) {
    rt->anchorMin.x = rt->anchorMax.x = x;
    return;
  }
  Vector3 p = c->transform()->position();
  c->transform()->setPosition({x, p.y, p.z});
}
}  // namespace

void flag1script::Start() { SetLabelImage(gameObject(), Gm().playerTeamFlag); }
void flag2script::Start() { SetLabelImage(gameObject(), Gm().opponentTeamFlag); }
void teamname_script::Update() { SetLabelImage(gameObject(), Gm().playerTeamTexture); }
void tnscript::Update() { SetLabelImage(gameObject(), Gm().opponentTeamTexture); }

// This and the next component test the same flag with the results swapped, so the two scoreboard
// flags change ends together.
void scoreFieldFlagePosition::Update() { MoveTo(this, Gm().IsFirstHalf ? kScoreFlagLeft : kScoreFlagRight); }
void scorefieldFlagePosition2::Update() { MoveTo(this, Gm().IsFirstHalf ? kScoreFlagRight : kScoreFlagLeft); }

void SideName::Update() { SetLabelText(gameObject(), opponent ? Gm().opponentTeamName : Gm().playerTeamName); }
void HalfCaption::Update() { SetLabelText(gameObject(), Gm().IsFirstHalf ? "FIRST HALF" : "SECOND HALF"); }
