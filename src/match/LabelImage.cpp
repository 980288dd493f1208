/*
 * Sets the texture on each of the two image component kinds the object has; a null object is
 * ignored.
 */
#include "match/LabelImage.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenElements.h"

void SetLabelImage(platform::GameObject* image, const platform::TextureRef& texture) {
  if (!image) return;
  if (auto* i = image->GetComponent<platform::ScreenImage>()) i->texture = texture;
  if (auto* i = image->GetComponent<platform::ui::Image>()) i->texture = texture;
}
