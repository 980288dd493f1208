#pragma once
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

// Shows `on` or `off` on the object's canvas image, if it has one.
void ShowToggleImage(const platform::Component& button, bool on, const platform::TextureRef& onTexture,
                const platform::TextureRef& offTexture);
