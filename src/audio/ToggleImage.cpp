/*
 * Picks the on or off texture for a button's canvas image, changing nothing when the object has
 * none.
 */
#include "audio/ToggleImage.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphics.h"

void ShowToggleImage(const platform::Component& button, bool on, const platform::TextureRef& onTexture,
                const platform::TextureRef& offTexture) {
  if (auto* image = button.GetComponent<platform::ui::Image>()) image->texture = on ? onTexture : offTexture;
}
