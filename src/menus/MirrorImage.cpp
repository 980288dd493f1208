/*
 * Copies the texture of a source object's Image onto this object's own Image every frame.
 */
#include "menus/MirrorImage.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Graphics.h"

using namespace platform;

REGISTER_COMPONENT(MirrorImage) { r.field("source", &MirrorImage::source); }

void MirrorImage::LateUpdate() {
  auto* own = gameObject()->GetComponent<ui::Image>();
  GameObject* from = source.get();
  auto* theirs = from ? from->GetComponent<ui::Image>() : nullptr;
  if (!own) return;
  // Nothing to show yet: no white box in its place.
  own->setEnabled(theirs && !theirs->texture.empty());
  // Without a source image the old texture stays in place, but the image was just disabled, so it
  // does not show.
  if (theirs) own->texture = theirs->texture;
}
