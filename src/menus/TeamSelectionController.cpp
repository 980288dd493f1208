/*
 * Runs both pickers' frames: each wraps its class-wide index into 0..31 and shows the flag at that
 * index on its object's image. The two classes share the flag filling and drawing helpers, and the
 * opponent's picker also reads the player's index to step past it.
 */
#include "menus/TeamSelectionController.h"

#include "content/MenuArt.h"
#include "match/LabelImage.h"
#include "menus/TeamSelectionController2.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Graphics.h"

using namespace platform;

REGISTER_COMPONENT(TeamSelectionController) { r.field("teams", &TeamSelectionController::teams); }
REGISTER_COMPONENT(TeamSelectionController2) { r.field("teams", &TeamSelectionController2::teams); }

namespace {
void FillFromCup(std::vector<TextureRef>& teams) {
  if (!teams.empty()) return;
  for (int k = 0; k < TeamSelectionController::kTeams; ++k) teams.push_back({content::MenuFlagId(true, k)});
}

void Show(Component* c, const std::vector<TextureRef>& teams, int index) {
  if (!c->gameObject()->GetComponent<ui::Image>()) return;
  if (index >= 0 && index < static_cast<int>(teams.size())) SetLabelImage(c->gameObject(), teams[index]);
}
}  // namespace

void TeamSelectionController::Awake() { FillFromCup(teams); }

void TeamSelectionController::FixedUpdate() {
  teamIndex = Wrap(teamIndex);
  Show(this, teams, teamIndex);
}

void TeamSelectionController2::Awake() { FillFromCup(teams); }

void TeamSelectionController2::FixedUpdate() {
  teamIndex = TeamSelectionController::Wrap(teamIndex);
  if (!gameObject()->GetComponent<ui::Image>()) return;
  // A clash moves one team up, wrapping at the end: with both on 31, Wrap(32) gives 0. Going
  // through Wrap keeps the index valid for the draw below.
  if (teamIndex == TeamSelectionController::teamIndex) teamIndex = TeamSelectionController::Wrap(teamIndex + 1);
  Show(this, teams, teamIndex);
}
