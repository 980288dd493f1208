#include "platform/render/Shaders.h"

#include <epoxy/gl.h>

#include <vector>

namespace platform::gl {
namespace {

const char* kLitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef INSTANCED
layout(location = 4) in vec4 aModel0;
layout(location = 5) in vec4 aModel1;
layout(location = 6) in vec4 aModel2;
layout(location = 7) in vec4 aModel3;
layout(location = 8) in vec4 aInstanceColor;
#endif
uniform mat4 uViewProj;
uniform mat4 uObject;      // the object (instanced: unused, instances come in world space)
uniform mat3 uObjectNormal;
uniform vec2 uTiling;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorld;
void main() {
#ifdef INSTANCED
  mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
  vNormal = mat3(model) * aNormal;  // instances are scaled evenly enough for this
  vColor = aColor * aInstanceColor;
#else
  mat4 model = uObject;
  vNormal = uObjectNormal * aNormal;
  vColor = aColor;
#endif
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vUv = aUv * uTiling;
  gl_Position = uViewProj * world;
}
)";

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
uniform vec4 uFog;         // start, end, on (1/0), unused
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
  if (uFog.z > 0.5) {
    float d = distance(vWorld, uCameraPos);
    float keep = clamp((uFog.y - d) / (uFog.y - uFog.x), 0.0, 1.0);
    rgb = mix(uFogColor, rgb, keep);
  }
  fragColor = vec4(rgb, albedo.a);
}
)";

const char* kScreenVertex = R"(
layout(location = 0) in vec2 aPosition;  // pixels, top-left origin
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

const char* kScreenFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
layout(location = 0) out vec4 fragColor;
void main() {
  fragColor = vColor * texture(uTexture, vUv);
}
)";

unsigned Stage(GLenum kind, const std::string& text, std::string* error) {
  GLuint s = glCreateShader(kind);
  const char* p = text.c_str();
  glShaderSource(s, 1, &p, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    *error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

const ProgramSource kLit{"lit", kLitVertex, kLitFragment, ""};
const ProgramSource kLitCutout{"lit cut-out", kLitVertex, kLitFragment, "#define CUTOUT 1\n"};
const ProgramSource kLitInstanced{"lit instanced", kLitVertex, kLitFragment, "#define INSTANCED 1\n"};
const ProgramSource kLitInstancedCutout{"lit instanced cut-out", kLitVertex, kLitFragment,
                                        "#define INSTANCED 1\n#define CUTOUT 1\n"};
const ProgramSource kScreen{"screen", kScreenVertex, kScreenFragment, ""};

std::string VersionHeader() {
  if (epoxy_is_desktop_gl()) return "#version 330 core\n";
  return "#version 300 es\nprecision highp float;\nprecision highp int;\n";
}

unsigned Compile(const ProgramSource& src, std::string* error) {
  std::string head = VersionHeader() + src.defines;
  std::string why;
  GLuint vs = Stage(GL_VERTEX_SHADER, head + src.vertex, &why);
  GLuint fs = vs ? Stage(GL_FRAGMENT_SHADER, head + src.fragment, &why) : 0;
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    *error = std::string("the ") + src.name + " program does not compile: " + why;
    return 0;
  }
  GLuint prog = glCreateProgram();
  glAttachShader(prog, vs);
  glAttachShader(prog, fs);
  glLinkProgram(prog);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(prog, GL_LINK_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetProgramiv(prog, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(std::max(len, 1)));
    glGetProgramInfoLog(prog, len, nullptr, log.data());
    *error = std::string("the ") + src.name + " program does not link: " + log.data();
    glDeleteProgram(prog);
    return 0;
  }
  return prog;
}

}  // namespace platform::gl
