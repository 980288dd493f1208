#include "platform/ui/UiGl.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/render/GlProgram.h"
#include "platform/ui/BuiltinTextures.h"
#include "platform/ui/UiMesh.h"

namespace platform::ui::UiGl {
namespace {

const char* kVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
uniform vec2 uUvScale;  // the picture's share of its padded texture
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv * uUvScale;
  vColor = aColor;
  gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

struct GpuTexture {
  GLuint id = 0;
  uint64_t version = 0;
  bool seen = false;
  float uvScale[2] = {1, 1};
};

struct GlState {
  bool ready = false, failed = false;
  GLuint program = 0, vao = 0, vbo = 0;
  GpuTexture white;
  GLint uScreen = -1, uTexture = -1, uUvScale = -1;
  std::map<std::string, GpuTexture> textures;
  std::map<std::string, bool> warned;
  TextureSource source;
  UiMesh mesh;
  std::vector<const GpuTexture*> batchTextures;  // kept: no allocation a frame once grown
};
GlState& G() {
  static GlState s;
  return s;
}

int PowerOfTwoAtLeast(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}

// Every picture goes up in a texture whose sides are powers of two, the
// picture in its top left and its last column and row repeated beyond: the
// software rasterizer builds a pixel program per kind of texture it samples,
// and one kind for all pictures is one program fewer to build at the first
// frame. The repeated edge samples as clamping at the picture's own edge did,
// and the coordinates' scale (the picture's side over a power of two) is
// exact in float, so the pixels drawn are the ones an unpadded texture gave.
void Upload(GpuTexture& t, const ::platform::Image& img) {
  const int w = PowerOfTwoAtLeast(img.width), h = PowerOfTwoAtLeast(img.height);
  const uint8_t* pixels = img.rgba.data();
  std::vector<uint8_t> padded;
  if (w != img.width || h != img.height) {
    padded.resize(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
      const uint8_t* from = &img.rgba[static_cast<size_t>(std::min(y, img.height - 1)) * img.width * 4];
      uint8_t* to = &padded[static_cast<size_t>(y) * w * 4];
      std::copy_n(from, static_cast<size_t>(img.width) * 4, to);
      for (int x = img.width; x < w; ++x) std::copy_n(from + (img.width - 1) * 4, 4, to + x * 4);
    }
    pixels = padded.data();
  }
  t.uvScale[0] = static_cast<float>(img.width) / static_cast<float>(w);
  t.uvScale[1] = static_cast<float>(img.height) / static_cast<float>(h);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The GL texture for an id, uploaded again whenever its picture changed.
const GpuTexture* TextureFor(const std::string& id) {
  GlState& s = G();
  if (id.empty()) return &s.white;
  uint64_t version = 0;
  const ::platform::Image* img = nullptr;
  int builtinVersion = 0;
  if (const ::platform::Image* b = BuiltinTextures::Find(id, &builtinVersion)) {
    img = b;
    version = static_cast<uint64_t>(builtinVersion);
  } else if (s.source) {
    img = s.source(id, &version);
  }
  if (!img || img->width <= 0 || img->height <= 0 ||
      img->rgba.size() != static_cast<size_t>(img->width) * img->height * 4) {
    if (!s.warned[id]) Debug::LogError("UI: no texture \"" + id + "\"; drawn plain");
    s.warned[id] = true;
    return &s.white;
  }
  GpuTexture& t = s.textures[id];
  if (!t.id) glGenTextures(1, &t.id);
  if (!t.seen || t.version != version) {
    Upload(t, *img);
    t.version = version;
    t.seen = true;
  }
  return &t;
}

}  // namespace

void SetTextureSource(TextureSource source) { G().source = std::move(source); }

bool Init(std::string* error) {
  GlState& s = G();
  if (s.ready) return true;
  const std::string head = ::platform::gl::VersionLine("precision mediump float;\n");
  ::platform::gl::BuildError why;
  s.program = ::platform::gl::BuildProgram(head + kVertex, head + kFragment, &why);
  if (!s.program) {
    *error = why.linking ? std::string("UI shader: does not link") : "UI shader: " + why.log;
    return false;
  }
  s.uScreen = glGetUniformLocation(s.program, "uScreen");
  s.uTexture = glGetUniformLocation(s.program, "uTexture");
  s.uUvScale = glGetUniformLocation(s.program, "uUvScale");
  glGenVertexArrays(1, &s.vao);
  glGenBuffers(1, &s.vbo);
  glBindVertexArray(s.vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glBindVertexArray(0);
  ::platform::Image white;
  white.resize(1, 1);
  white.set(0, 0, {1, 1, 1, 1});
  glGenTextures(1, &s.white.id);
  Upload(s.white, white);
  s.ready = true;
  return true;
}

void Draw(const DrawList& list) { DrawAt(list, list.width, list.height); }

// The list is laid out for its screen; a larger target stretches it, and the
// clip rectangles with it.
void DrawAt(const DrawList& list, int targetWidth, int targetHeight) {
  GlState& s = G();
  if (!s.ready) {
    if (s.failed) return;
    std::string error;
    if (!Init(&error)) {
      s.failed = true;
      Debug::LogError(error + "; the UI is not drawn");
      return;
    }
  }
  if (list.width <= 0 || list.height <= 0) return;
  BuildUiMesh(list, &s.mesh);
  if (s.mesh.vertices.empty()) return;
  if (targetWidth <= 0 || targetHeight <= 0) return;
  const float kx = static_cast<float>(targetWidth) / list.width, ky = static_cast<float>(targetHeight) / list.height;
  glViewport(0, 0, targetWidth, targetHeight);
  // A depth test that always passes rather than none: software GL then skips
  // building a second, 2D-only path into the UI's pixel program, which it
  // never takes with a depth buffer bound. Nothing is written to depth.
  GLint depthFunc = GL_LESS;
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(s.program);
  glUniform2f(s.uScreen, static_cast<float>(list.width), static_cast<float>(list.height));
  glUniform1i(s.uTexture, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(s.vao);
  glBindBuffer(GL_ARRAY_BUFFER, s.vbo);
  // Every texture first: a text batch may grow the atlas before it is drawn.
  s.batchTextures.clear();
  for (const UiBatch& b : s.mesh.batches) s.batchTextures.push_back(TextureFor(b.texture));
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(s.mesh.vertices.size() * sizeof(UiVertex)),
               s.mesh.vertices.data(), GL_STREAM_DRAW);
  float scale[2] = {1, 1};
  for (size_t i = 0; i < s.mesh.batches.size(); ++i) {
    const UiBatch& b = s.mesh.batches[i];
    if (b.clipped) {
      glEnable(GL_SCISSOR_TEST);
      // GL's scissor has its origin at the bottom left.
      glScissor(static_cast<GLint>(b.clip.x * kx), static_cast<GLint>((list.height - (b.clip.y + b.clip.height)) * ky),
                static_cast<GLsizei>(b.clip.width * kx), static_cast<GLsizei>(b.clip.height * ky));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    const GpuTexture* t = s.batchTextures[i];
    if (i == 0 || t->uvScale[0] != scale[0] || t->uvScale[1] != scale[1]) {
      scale[0] = t->uvScale[0];
      scale[1] = t->uvScale[1];
      glUniform2f(s.uUvScale, scale[0], scale[1]);
    }
    glBindTexture(GL_TEXTURE_2D, t->id);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  glDepthFunc(static_cast<GLenum>(depthFunc));
  glBindVertexArray(0);
  glUseProgram(0);
}

void UseAsPresenter() { SetPresenter(Draw); }

void Shutdown() {
  GlState& s = G();
  if (s.ready) {
    for (auto& [id, t] : s.textures) glDeleteTextures(1, &t.id);
    glDeleteTextures(1, &s.white.id);
    glDeleteBuffers(1, &s.vbo);
    glDeleteVertexArrays(1, &s.vao);
    glDeleteProgram(s.program);
  }
  auto source = std::move(s.source);
  s = GlState{};
  s.source = std::move(source);
}

bool ReadPixels(int width, int height, ::platform::Image* out) {
  if (width <= 0 || height <= 0) return false;
  out->resize(width, height);
  std::vector<uint8_t> rows(out->rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  size_t stride = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height; ++y)  // GL's first row is the bottom one
    std::copy_n(&rows[(height - 1 - y) * stride], stride, &out->rgba[y * stride]);
  return glGetError() == GL_NO_ERROR;
}

}  // namespace platform::ui::UiGl
