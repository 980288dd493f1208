/*
 * Writes the name Guimanager gives for `cup` and `team` onto its own object, once, at start-up.
 */
#include "menus/TeamNameLabel.h"

#include "match/LabelText.h"
#include "menus/Guimanager.h"
#include "platform/core/Registry.h"

REGISTER_COMPONENT(TeamNameLabel) { r.field("cup", &TeamNameLabel::cup).field("team", &TeamNameLabel::team); }

void TeamNameLabel::Start() { SetLabelText(gameObject(), Guimanager::TeamName(cup, team)); }
