#pragma once
// Mip levels made on the CPU. Software GL (llvmpipe) compiles a blit shader
// the first time glGenerateMipmap runs, which cost about 110 ms of every
// windowed start; a box filter here is a few milliseconds for the match.
#include "platform/render/MeshData.h"

namespace platform {

// The next level down: half the size (at least 1), each pixel the rounded
// mean of the 2 x 2 block above it (a side of 1 repeats its one row or column).
Image HalfSize(const Image& image);

}  // namespace platform
