/*
 * Turns the object's z scale, held to 0..1, into a picture width after the frame's updates: 0.85
 * of 200 gives 170.
 */
#include "players/PlayernewSprintBar.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/math/Math.h"
#include "platform/ui/ScreenElements.h"

REGISTER_COMPONENT(PlayernewSprintBar) { r.field("fullWidth", &PlayernewSprintBar::fullWidth); }

void PlayernewSprintBar::LateUpdate() {
  auto* picture = GetComponent<platform::ScreenImage>();
  if (!picture) return;
  picture->pixelInset.width = fullWidth * platform::Clamp01(transform()->localScale().z);
}
