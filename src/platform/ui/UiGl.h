#pragma once
// Draws the UI's draw list with OpenGL (3.3 core or ES 3.0) over what the
// frame holds already: the 3D view. Pictures come from the built-in ones
// (the glyph atlas, the joystick's disc and ring) and from a texture source
// the app binds to the renderer's registry.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/render/MeshData.h"
#include "platform/ui/DrawList.h"

namespace platform::ui::UiGl {

// A picture by id and a number that changes when the picture does; null when unknown.
using TextureSource = std::function<const ::platform::Image*(const std::string& id, uint64_t* version)>;
void SetTextureSource(TextureSource source);

// Makes the GL objects (a context must be current); false with one line in `error`.
bool Init(std::string* error);
void Draw(const DrawList& list);
// The same list stretched over a target of another size (a larger screenshot).
void DrawAt(const DrawList& list, int targetWidth, int targetHeight);
// Registers Draw as the draw list's presenter (initialising on first use).
void UseAsPresenter();
void Shutdown();  // the context must still be current
// The framebuffer, rows from the top (tests).
bool ReadPixels(int width, int height, ::platform::Image* out);

}  // namespace platform::ui::UiGl
