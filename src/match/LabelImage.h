#pragma once
#include "platform/core/Fields.h"

namespace platform {
class GameObject;
}

// Shows a picture in the image component on its object: a screen image or a
// canvas image, whichever the scene gave it. Without one, nothing.
void SetLabelImage(platform::GameObject* image, const platform::TextureRef& texture);
