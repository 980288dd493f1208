#pragma once
// Pictures the UI makes itself, named "@..." in draw commands so they never
// clash with asset ids: the glyph atlas and the joystick's disc and ring.
#include <string>

#include "platform/render/MeshData.h"

namespace platform::ui::BuiltinTextures {
inline constexpr const char* kDisc = "@disc";  // white filled circle, soft edge
inline constexpr const char* kRing = "@ring";  // white circle outline

// The picture behind a built-in id and its version (it changes when the
// picture does); null for any other id.
const ::platform::Image* Find(const std::string& id, int* version = nullptr);
}  // namespace platform::ui::BuiltinTextures
