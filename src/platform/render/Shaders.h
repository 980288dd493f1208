#pragma once
// Every GLSL program of the renderer, kept here. The sources are written in
// the common subset of GLSL 3.30 and GLSL ES 3.00; the version line is
// chosen at run time for the context (desktop core or ES).
#include <string>

namespace platform::gl {

// "#version 330 core" or "#version 300 es" + precision, for the current context.
std::string VersionHeader();

struct ProgramSource {
  const char* name;
  const char* vertex;
  const char* fragment;
  const char* defines;  // lines put after the version header
};

// Meshes: lit and textured; plain or instanced (per-instance matrix and
// colour) by the uInstanced uniform. Fog and cut-out are programs of their
// own, so a scene without them pays nothing for them on each pixel.
extern const ProgramSource kLit;
extern const ProgramSource kLitCutout;     // the same, dropping pixels below half alpha
extern const ProgramSource kLitFog;        // faded toward the fog colour with distance
extern const ProgramSource kLitCutoutFog;  // both
const ProgramSource& LitProgram(bool cutout, bool fog);

class ProgramCache;

// Compiles and links, or takes the program from `cache` when it holds this
// driver's binary of it; 0 with the compiler's log in `error` on failure.
unsigned Compile(const ProgramSource& src, std::string* error, ProgramCache* cache = nullptr);

}  // namespace platform::gl
