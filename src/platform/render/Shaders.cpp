/*
 * Holds the GLSL for lit meshes and turns it into linked GL programs. One vertex and one fragment
 * source serve four variants, which differ only in their name and in the #define lines that switch
 * the cut-out and fog code on. LitProgram picks a variant; Compile joins version header, defines
 * and source for each stage and has a ProgramCache build the program. Compile needs a current GL
 * context.
 */
#include "platform/render/Shaders.h"

#include "platform/render/GlProgram.h"
#include "platform/render/ProgramCache.h"

namespace platform::gl {
namespace {

// One vertex stage for both kinds of draw, chosen by a uniform rather than a
// #define: each program the driver builds costs a compile on a fresh machine.
const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aModel0;  // instanced draws: per-instance world matrix and colour
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aInstanceColor;
uniform mat4 uViewProj;
uniform mat4 uObject;      // the object (instanced: unused, instances come in world space)
uniform mat3 uObjectNormal;
uniform vec2 uTiling;
uniform float uInstanced;  // 1: the instance attributes place the mesh; 0: uObject does
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
  // Picks, not branches: software GL would run both sides of a branch.
  bool instanced = uInstanced > 0.5;
  mat4 model = instanced ? mat4(aModel0, aModel1, aModel2, aModel3) : uObject;
  // Instances are scaled evenly enough for their own matrix to turn normals.
  mat3 turn = instanced ? mat3(model) : uObjectNormal;
  vNormal = turn * aNormal;
  vColor = aColor * aInstanceColor;  // plain meshes read the one white instance
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vUv = aUv * uTiling;
  gl_Position = uViewProj * world;
}
)";

// uUnlit blends from the lit colour back to the plain surface colour, 1 being fully unlit. Fog
// with uFog = (10, 50) and a point 20 away keeps (50 - 20) / 40 = 0.75 of the surface colour;
// nearer than 10 keeps it all, beyond 50 none. Without CUTOUT or FOG defined, uCutoff or the fog
// uniforms go unused, so the linker may drop them and their location is then -1.
const char* kLitFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec3 vWorld;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform vec3 uLightDir;    // the way the light travels
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec2 uFog;         // start, end
uniform vec3 uFogColor;
uniform float uUnlit;
uniform float uCutoff;     // alpha below this is dropped (cut-out programs only)
uniform float uTwoSided;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 albedo = uColor * vColor * texture(uTexture, vUv);
#ifdef CUTOUT
  // Only the cut-out programs may drop pixels: without a discard the others keep early depth tests.
  if (albedo.a < uCutoff) discard;
#endif
  vec3 n = normalize(vNormal);
  // Fronts are wound clockwise; a two-sided surface seen from behind is lit on its back.
  if (uTwoSided > 0.5 && !gl_FrontFacing) n = -n;
  float diffuse = max(dot(n, -uLightDir), 0.0);
  vec3 lit = albedo.rgb * (uAmbient + uLightColor * diffuse);
  vec3 rgb = mix(lit, albedo.rgb, uUnlit);
#ifdef FOG
  // Its own program: software GL pays for a skipped branch on every pixel.
  float d = distance(vWorld, uCameraPos);
  float keep = clamp((uFog.y - d) / (uFog.y - uFog.x), 0.0, 1.0);
  rgb = mix(uFogColor, rgb, keep);
#endif
  fragColor = vec4(rgb, albedo.a);
}
)";

}  // namespace

const ProgramSource kLit{"lit", kLitVertex, kLitFragment, ""};
const ProgramSource kLitCutout{"lit cut-out", kLitVertex, kLitFragment, "#define CUTOUT 1\n"};
const ProgramSource kLitFog{"lit fog", kLitVertex, kLitFragment, "#define FOG 1\n"};
const ProgramSource kLitCutoutFog{"lit cut-out fog", kLitVertex, kLitFragment, "#define CUTOUT 1\n#define FOG 1\n"};

// The flags index the table as 0 or 1, cut-out by row and fog by column: cutout true with fog
// false reads table[1][0], kLitCutout.
const ProgramSource& LitProgram(bool cutout, bool fog) {
  static const ProgramSource* const table[2][2] = {{&kLit, &kLitFog}, {&kLitCutout, &kLitCutoutFog}};
  return *table[cutout][fog];
}

std::string VersionHeader() { return VersionLine("precision highp float;\nprecision highp int;\n"); }

// `error` must point to a string; it is written on failure only, so a success leaves its old text
// in place.
unsigned Compile(const ProgramSource& src, std::string* error, ProgramCache* cache) {
  // GLSL wants #version ahead of everything but comments and blanks, so the defines follow the
  // header. Both stages get the same head.
  const std::string head = VersionHeader() + src.defines;
  BuildError why;
  // Stands in when no cache is given, so both cases take the same Build path.
  ProgramCache none;
  GLuint prog = (cache ? *cache : none).Build(src.name, head + src.vertex, head + src.fragment, &why);
  if (prog) return prog;
  if (why.linking)
    *error = std::string("the ") + src.name + " program does not link: " + why.log;
  else
    *error = std::string("the ") + src.name + " program does not compile: " + why.stage + " shader: " + why.log;
  return 0;
}

}  // namespace platform::gl
