#pragma once
// Draws a team's flag (layered shapes from teams.json) into a picture.
#include "content/TeamData.h"
#include "platform/render/MeshData.h"

namespace content {

// W x H pixels (designed for 8:5; other boxes stretch). `samples` per axis
// per pixel smooths the edges (1 = hard edges).
platform::Image RasterizeFlag(const FlagSpec& flag, int width, int height, int samples = 3);

// What a flag id that names no team shows: a plain grey patch, opaque like every flag.
platform::Image NeutralFlag(int width = 64, int height = 40);

// The colour at one point of the flag, in pixels of a W x H box.
Color FlagColorAt(const FlagSpec& flag, float px, float py, int width, int height);

}  // namespace content
