#include "platform/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <unordered_map>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawBatches.h"
#include "platform/render/GpuResources.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/ProgramCache.h"
#include "platform/render/Shaders.h"

namespace platform {
namespace {
Renderer* gCurrent = nullptr;

struct Program {
  GLuint id = 0;
  long frame = -1;  // the frame its per-frame uniforms were set for
  GLint viewProj, object, objectNormal, tiling, texture, color, lightDir, lightColor, ambient, cameraPos, fog, fogColor,
      unlit, cutoff, twoSided, instancedFlag;
  int instanced = -1;  // what uInstanced holds: -1 not set yet
  void locate() {
    auto u = [this](const char* n) { return glGetUniformLocation(id, n); };
    viewProj = u("uViewProj");
    object = u("uObject");
    objectNormal = u("uObjectNormal");
    tiling = u("uTiling");
    texture = u("uTexture");
    color = u("uColor");
    lightDir = u("uLightDir");
    lightColor = u("uLightColor");
    ambient = u("uAmbient");
    cameraPos = u("uCameraPos");
    fog = u("uFog");
    fogColor = u("uFogColor");
    unlit = u("uUnlit");
    cutoff = u("uCutoff");
    twoSided = u("uTwoSided");
    instancedFlag = u("uInstanced");
  }
};

// The view's six planes (normals inward), for sphere tests.
struct Frustum {
  glm::vec4 planes[6];
  explicit Frustum(const glm::mat4& m) {
    auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    glm::vec4 p[6] = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (int i = 0; i < 6; ++i) planes[i] = p[i] / glm::length(glm::vec3(p[i]));
  }
  bool sees(Vector3 c, float r) const {
    for (const auto& p : planes)
      if (glm::dot(glm::vec3(p), c) + p.w < -r) return false;
    return true;
  }
};

struct Item {
  MeshRenderer* renderer;
  Mesh* mesh;
  glm::mat4 model;
  float distance;
  float radius;  // of its bounding sphere in the world
};
struct InstancedItem {
  InstancedMeshRenderer* renderer;
  Mesh* mesh;
  glm::mat4 model;
  float distance;
};

Color Tinted(Color m, Color tint) { return {m.r * tint.r, m.g * tint.g, m.b * tint.b, m.a * tint.a}; }

// Turned (or mirrored) and scaled the same along every axis: an instance's
// own matrix then turns its normals, as instanced draws assume.
bool EvenlyScaled(const glm::mat4& m) {
  const glm::vec3 x(m[0]), y(m[1]), z(m[2]);
  const float s2 = glm::dot(x, x), tolerance = 1e-4f * s2;
  auto near = [tolerance](float a, float b) { return std::fabs(a - b) <= tolerance; };
  return s2 > 0 && near(glm::dot(y, y), s2) && near(glm::dot(z, z), s2) && near(glm::dot(x, y), 0) &&
         near(glm::dot(y, z), 0) && near(glm::dot(z, x), 0);
}

float MaxScale(const glm::mat4& m) {
  return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// A soft round shadow: dark in the middle, nothing at the rim.
Image ShadowImage(int size) {
  Image img;
  img.resize(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
      float d = std::sqrt(dx * dx + dy * dy);
      float a = Clamp01(1 - d);
      img.set(x, y, {1, 1, 1, a * a * (3 - 2 * a)});
    }
  return img;
}
}  // namespace

struct Renderer::Impl {
  // [cut-out + 2 x fog]. All but the plain one are built when first drawn:
  // most scenes have neither.
  Program programs[4];
  bool failed[4] = {};
  std::unique_ptr<gl::ProgramCache> programCache;
  GLuint bound = 0;
  glm::mat4 viewProj{1};
  Lighting light{};
  Vector3 eye{0};
  gl::GpuResources res;
  GLuint white = 0, shadowTex = 0;
  std::shared_ptr<Mesh> shadowQuad;
  RenderStats stats;
  long frame = 0;
  bool ready = false;
  unsigned shadowVersion = 0;

  std::vector<Item> opaque, transparent;
  std::vector<Item> around;  // opaque ones whose bounds hold the eye: sky, ground, stands
  bool batching = true;
  DrawBatches batcher;
  std::vector<BatchEntry> batchEntries;
  std::vector<gl::InstanceData> batchScratch;
  std::vector<InstancedItem> instOpaque, instTransparent;
  std::vector<BlobShadow*> shadows;

  bool build(Program& p, const gl::ProgramSource& src, std::string* error) {
    if (!(p.id = gl::Compile(src, error, programCache.get()))) return false;
    p.locate();
    return true;
  }

  // The program for this pixel state, built on first use; false when it
  // cannot be built (said once).
  bool built(bool cutout, bool fog) {
    const int k = cutout + 2 * fog;
    if (programs[k].id) return true;
    std::string why;
    if (failed[k] || !build(programs[k], gl::LitProgram(cutout, fog), &why)) {
      if (!failed[k])
        Debug::LogError("Renderer: " + why + (fog ? "; drawn without fog" : "; cut-out surfaces are not drawn"));
      failed[k] = true;
      return false;
    }
    return true;
  }

  // The program for a kind of draw, bound, with this frame's uniforms set;
  // null when it cannot be built. A fog program that does not build leaves
  // the surfaces unfogged rather than missing.
  Program* use(bool inst, bool cutout) {
    bool fog = light.fog;
    if (fog && !built(cutout, true)) fog = false;
    if (!built(cutout, fog)) return nullptr;
    Program& p = programs[cutout + 2 * fog];
    if (bound != p.id) {
      glUseProgram(p.id);
      bound = p.id;
    }
    if (p.frame != frame) {
      p.frame = frame;
      const Lighting& l = light;
      glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
      glUniform3f(p.lightDir, l.direction.x, l.direction.y, l.direction.z);
      glUniform3f(p.lightColor, l.color.r, l.color.g, l.color.b);
      glUniform3f(p.ambient, l.ambient.r, l.ambient.g, l.ambient.b);
      glUniform3f(p.cameraPos, eye.x, eye.y, eye.z);
      glUniform2f(p.fog, l.fogStart, l.fogEnd);
      glUniform3f(p.fogColor, l.fogColor.r, l.fogColor.g, l.fogColor.b);
      glUniform1i(p.texture, 0);
      glUniform1f(p.cutoff, 0.5f);
    }
    if (p.instanced != inst) {
      p.instanced = inst;
      glUniform1f(p.instancedFlag, inst ? 1.f : 0.f);
    }
    return &p;
  }

  const Texture* textureOf(const Material& m) {
    if (m.texture.empty()) return nullptr;
    return Textures::Get(m.texture.id).get();  // a missing one is reported once by the registry
  }

  // The material's state; `color` is what uColor gets (the material's colour
  // times the object's tint, or white when each instance carries its own).
  void material(const Program& p, const Material& m, Color color) {
    glUniform4f(p.color, color.r, color.g, color.b, color.a);
    glUniform2f(p.tiling, m.tiling.x, m.tiling.y);
    glUniform1f(p.unlit, m.unlit ? 1.f : 0.f);
    glUniform1f(p.twoSided, m.doubleSided ? 1.f : 0.f);
    if (m.doubleSided) glDisable(GL_CULL_FACE);
    else glEnable(GL_CULL_FACE);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, res.texture(textureOf(m), white));
  }

  void draw(const Item& it) {
    const gl::GpuMesh* g = res.mesh(*it.mesh);
    if (!g || !g->indexCount) return;
    const Material& m = it.renderer->material;
    Program* p = use(false, m.alpha == AlphaMode::Cutout);
    if (!p) return;
    material(*p, m, Tinted(m.color, it.renderer->color));
    glUniformMatrix4fv(p->object, 1, GL_FALSE, &it.model[0][0]);
    glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it.model)));
    glUniformMatrix3fv(p->objectNormal, 1, GL_FALSE, &normal[0][0]);
    glBindVertexArray(g->vao);
    glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
    stats.drawCalls++;
    stats.triangles += g->indexCount / 3;
  }

  // What an instanced renderer last drew: its instances placed in the
  // object's space, their bounding spheres in the world, and which of them
  // were in view, so an unchanged view uploads nothing.
  struct InstanceCache {
    unsigned version = 0;
    unsigned transformVersion = ~0u;
    uint64_t meshSerial = 0;
    unsigned meshVersion = 0;
    std::vector<gl::InstanceData> all;  // world placement: the vertex stage then does one multiply less
    std::vector<glm::vec4> spheres;  // world centre, radius
    std::vector<uint32_t> visible;
    std::vector<uint32_t> distant;  // those in view beyond the far distance: the far mesh
    std::vector<gl::InstanceData> upload;
    unsigned uploads = 0, distantUploads = 0;
    long lastUsed = 0;
  };
  std::unordered_map<uint64_t, InstanceCache> instanceCaches;
  std::vector<uint32_t> visibleScratch, distantScratch;
  std::vector<gl::InstanceData> shadowScratch;

  void draw(const InstancedItem& it, const Frustum& frustum) {
    InstancedMeshRenderer* r = it.renderer;
    const auto& list = r->instances();
    InstanceCache& c = instanceCaches[r->serial()];
    c.lastUsed = frame;
    unsigned tv = r->transform()->version();
    bool rebuilt = c.version != r->instancesVersion() || c.meshSerial != it.mesh->serial() ||
                   c.meshVersion != it.mesh->version() || c.all.size() != list.size();
    if (rebuilt || c.transformVersion != tv) {
      c.version = r->instancesVersion();
      c.meshSerial = it.mesh->serial();
      c.meshVersion = it.mesh->version();
      c.transformVersion = tv;
      Bounds b = it.mesh->bounds();
      c.all.resize(list.size());
      c.spheres.resize(list.size());
      for (size_t i = 0; i < list.size(); ++i) {
        const MeshInstance& in = list[i];
        glm::mat4 m = glm::mat4_cast(in.rotation);
        m[0] *= in.scale.x;
        m[1] *= in.scale.y;
        m[2] *= in.scale.z;
        m[3] = glm::vec4(in.position, 1);
        glm::mat4 world = it.model * m;
        c.all[i].model = world;
        c.all[i].color[0] = in.color.r;
        c.all[i].color[1] = in.color.g;
        c.all[i].color[2] = in.color.b;
        c.all[i].color[3] = in.color.a;
        c.spheres[i] = glm::vec4(Vector3(world * glm::vec4(b.center, 1)), b.radius * MaxScale(world));
      }
      rebuilt = true;
    }
    // Only the instances in view go to the GPU: a stand behind the camera costs nothing.
    // Far ones show the plainer mesh, when there is one.
    Mesh* farMesh = r->sharedFarMesh();
    const float farFrom = farMesh ? r->farDistance * r->farDistance : INFINITY;
    std::vector<uint32_t>& visible = visibleScratch;  // kept between frames: no allocation once grown
    std::vector<uint32_t>& distant = distantScratch;
    visible.clear();
    distant.clear();
    for (uint32_t i = 0; i < c.spheres.size(); ++i) {
      const Vector3 centre(c.spheres[i]);
      if (!frustum.sees(centre, c.spheres[i].w)) continue;
      const Vector3 away = centre - eye;
      (glm::dot(away, away) > farFrom ? distant : visible).push_back(i);
    }
    stats.culled += static_cast<int>(c.all.size() - visible.size() - distant.size());
    if (!visible.empty()) {
      if (rebuilt || visible != c.visible) {
        c.visible.swap(visible);
        ++c.uploads;
      }
      drawInstances(*r, *it.mesh, r->serial(), c.uploads, c.visible, c.all);
    }
    if (!distant.empty()) {
      if (rebuilt || distant != c.distant) {
        c.distant.swap(distant);
        ++c.distantUploads;
      }
      drawInstances(*r, *farMesh, kDistantKey | r->serial(), c.distantUploads, c.distant, c.all);
    }
  }

  // The far instances' lists, apart from the near ones', the batches' and the shadows'.
  static constexpr uint64_t kDistantKey = 1ull << 62;

  // The instances `which` (of `all`) of an instanced renderer, as one call.
  void drawInstances(InstancedMeshRenderer& r, Mesh& mesh, uint64_t key, unsigned version,
                     const std::vector<uint32_t>& which, const std::vector<gl::InstanceData>& all) {
    const gl::GpuInstances* gi = res.instances(key, mesh, version, static_cast<int>(which.size()),
                                               [&which, &all](gl::InstanceData* out) {
                                                 for (size_t k = 0; k < which.size(); ++k) out[k] = all[which[k]];
                                               });
    const gl::GpuMesh* g = res.mesh(mesh);
    if (!gi || !g || !g->indexCount) return;
    Program* p = use(true, r.material.alpha == AlphaMode::Cutout);
    if (!p) return;
    material(*p, r.material, r.material.color);
    glBindVertexArray(gi->vao);
    glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, gi->count);
    stats.drawCalls++;
    stats.triangles += static_cast<long>(g->indexCount / 3) * gi->count;
    stats.instances += gi->count;
  }

  // A batch of renderers drawn as instances of its mesh, each with its own
  // placement and colour (material colour times tint, as a plain draw has it).
  void draw(const DrawBatch& b) {
    const Item& first = opaque[batchEntries[b.begin].item];
    constexpr uint32_t kSlots = 1u << 20;  // materials per mesh the key tells apart
    if (b.end - b.begin == 1 || b.slot >= kSlots) {
      for (uint32_t k = b.begin; k < b.end; ++k) draw(opaque[batchEntries[k].item]);
      return;
    }
    const Material& m = first.renderer->material;  // the same in every member
    std::vector<gl::InstanceData>& data = batchScratch;
    data.clear();
    for (uint32_t k = b.begin; k < b.end; ++k) {
      const Item& it = opaque[batchEntries[k].item];
      Color c = Tinted(m.color, it.renderer->color);
      data.push_back({it.model, {c.r, c.g, c.b, c.a}});
    }
    // Keyed by mesh and material slot, apart from the instanced renderers' serials and the shadows' key.
    const uint64_t key = (1ull << 63) | (first.mesh->serial() << 20) | b.slot;
    const gl::GpuInstances* gi = res.instances(key, *first.mesh, static_cast<unsigned>(frame), static_cast<int>(data.size()),
                                               [&data](gl::InstanceData* out) {
                                                 std::memcpy(out, data.data(), data.size() * sizeof(gl::InstanceData));
                                               });
    const gl::GpuMesh* g = res.mesh(*first.mesh);
    if (!gi || !g || !g->indexCount) return;
    Program* p = use(true, m.alpha == AlphaMode::Cutout);
    if (!p) return;
    material(*p, m, Color{});
    glBindVertexArray(gi->vao);
    glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, gi->count);
    stats.drawCalls++;
    stats.triangles += static_cast<long>(g->indexCount / 3) * gi->count;
    stats.batched += gi->count;
  }

  // Near to far, so hidden pixels fail the depth test before any shading.
  void drawOpaque() {
    if (!batching) {
      auto near = [](const Item& a, const Item& b) { return a.distance < b.distance; };
      std::stable_sort(opaque.begin(), opaque.end(), near);
      for (const Item& it : opaque) draw(it);
      return;
    }
    batchEntries.clear();
    for (uint32_t i = 0; i < opaque.size(); ++i)
      batchEntries.push_back(
          {opaque[i].mesh, &opaque[i].renderer->material, opaque[i].distance, i, !EvenlyScaled(opaque[i].model)});
    batcher.Group(batchEntries);
    for (const DrawBatch& b : batcher.batches()) draw(b);
  }

  void pruneCaches(long olderThan) {
    for (auto it = instanceCaches.begin(); it != instanceCaches.end();)
      it = it->second.lastUsed < olderThan ? instanceCaches.erase(it) : std::next(it);
  }

  void drawShadows() {
    if (shadows.empty()) return;
    const uint64_t key = ~0ull;  // the shadows' own instance list
    ++shadowVersion;             // they follow their objects: new every frame
    std::vector<gl::InstanceData>& data = shadowScratch;
    data.clear();
    for (BlobShadow* s : shadows) {
      Vector3 p = s->transform()->position();
      float height = std::max(0.0f, p.y - s->ground);
      float fade = s->fadeHeight > 0 ? Clamp01(1 - height / s->fadeHeight) : 1;
      if (fade <= 0 || s->radius <= 0) continue;
      glm::mat4 m(1);
      m[0][0] = m[2][2] = s->radius * 2 * (1 + 0.3f * (1 - fade));  // a high object casts a wider, fainter blob
      m[3] = glm::vec4(p.x, s->ground + 0.015f, p.z, 1);
      data.push_back({m, {0, 0, 0, Clamp01(s->strength) * fade}});
    }
    if (data.empty()) return;
    const gl::GpuInstances* gi = res.instances(key, *shadowQuad, shadowVersion, static_cast<int>(data.size()),
                                               [&data](gl::InstanceData* out) {
                                                 std::memcpy(out, data.data(), data.size() * sizeof(gl::InstanceData));
                                               });
    const gl::GpuMesh* g = res.mesh(*shadowQuad);
    if (!gi || !g) return;
    Program* p = use(true, false);
    if (!p) return;
    Material m;
    m.unlit = true;
    m.alpha = AlphaMode::Transparent;
    material(*p, m, m.color);
    glBindTexture(GL_TEXTURE_2D, shadowTex);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -4);
    glBindVertexArray(gi->vao);
    glDrawElementsInstanced(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr, gi->count);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    stats.drawCalls++;
    stats.instances += gi->count;
    stats.triangles += static_cast<long>(g->indexCount / 3) * gi->count;
  }
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() {
  if (gCurrent == this) gCurrent = nullptr;
}

Renderer* Renderer::Current() { return gCurrent; }
bool Renderer::ready() const { return impl_->ready; }
void Renderer::SetBatching(bool on) { impl_->batching = on; }
const RenderStats& Renderer::stats() const { return impl_->stats; }

bool Renderer::Init(std::string* error, const std::string& programCacheDir) {
  int version = epoxy_gl_version();
  bool desktop = epoxy_is_desktop_gl();
  if ((desktop && version < 33) || (!desktop && version < 30)) {
    const char* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    *error = std::string("OpenGL ") + (desktop ? "3.3" : "ES 3.0") + " is needed; this machine's driver (" +
             (name ? name : "unknown") + ") offers " + (desktop ? "" : "ES ") + std::to_string(version / 10) + "." +
             std::to_string(version % 10);
    return false;
  }
  Impl& d = *impl_;
  d.programCache = std::make_unique<gl::ProgramCache>(programCacheDir);
  if (!d.build(d.programs[0], gl::LitProgram(false, false), error)) {
    Shutdown();
    return false;
  }
  // Nearest-pixel: most of the screen is plain surfaces, and filtering a
  // blank texture would cost software GL every pixel for nothing.
  Image white;
  white.resize(1, 1);
  white.set(0, 0, Color{});
  d.white = d.res.makeTexture(white, {true, false});
  // Repeating, as every filtered scene picture does (one pixel program for
  // them all): the blob is mirror-symmetric, so its opposite edges are alike
  // and filtering across them gives what clamping gave.
  d.shadowTex = d.res.makeTexture(ShadowImage(64), {true, true});
  d.shadowQuad = std::make_shared<Mesh>(Primitives::Plane(), "blob shadow");
  d.ready = true;
  gCurrent = this;
  return true;
}

void Renderer::Shutdown() {
  Impl& d = *impl_;
  for (Program& p : d.programs) {
    if (p.id) glDeleteProgram(p.id);
    p = Program{};
  }
  std::fill(std::begin(d.failed), std::end(d.failed), false);
  glUseProgram(0);
  d.bound = 0;
  if (d.white) glDeleteTextures(1, &d.white);
  if (d.shadowTex) glDeleteTextures(1, &d.shadowTex);
  d.white = d.shadowTex = 0;
  d.res.Clear();
  d.instanceCaches.clear();
  d.ready = false;
  if (gCurrent == this) gCurrent = nullptr;
}

unsigned Renderer::TextureFor(const std::string& id) {
  if (id.empty()) return impl_->white;
  return impl_->res.texture(Textures::Get(id).get(), impl_->white);
}

namespace {
void SendToCamera(Camera& cam, void (Component::*call)()) {
  for (const auto& c : cam.gameObject()->components())
    if (c->isActiveAndEnabled()) (c.get()->*call)();
}
}  // namespace

void Renderer::RenderScene(int width, int height) {
  Impl& d = *impl_;
  d.stats = {};
  if (!d.ready || width <= 0 || height <= 0) return;
  d.res.BeginFrame(++d.frame);

  glViewport(0, 0, width, height);
  Camera* cam = Camera::Current();
  Color sky = cam ? cam->clearColor : Color{0.1f, 0.1f, 0.1f, 1};
  glDepthMask(GL_TRUE);
  glClearColor(sky.r, sky.g, sky.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!cam) return;
  // Components on the camera's object may set the scene up for this view and put it back after.
  SendToCamera(*cam, &Component::OnPreRender);

  glm::mat4 vp = cam->projectionMatrix(static_cast<float>(width) / height) * cam->viewMatrix();
  Vector3 eye = cam->transform()->position();
  Frustum frustum(vp);
  Lighting light = CurrentLighting();

  d.opaque.clear();
  d.around.clear();
  d.transparent.clear();
  d.instOpaque.clear();
  d.instTransparent.clear();
  d.shadows.clear();
  // The scene keeps each kind's list; disabled ones are skipped here.
  Scene& scene = Runtime::Get().scene();
  for (MeshRenderer* r : scene.FindObjectsOfType<MeshRenderer>()) {
    Mesh* m = r->enabled() ? r->sharedMesh() : nullptr;
    if (!m) continue;
    glm::mat4 model = r->transform()->localToWorld();
    Bounds b = m->bounds();
    Vector3 centre = Vector3(model * glm::vec4(b.center, 1));
    if (!frustum.sees(centre, b.radius * MaxScale(model))) {
      d.stats.culled++;
      continue;
    }
    Item it{r, m, model, glm::length(centre - eye), b.radius * MaxScale(model)};
    if (r->material.alpha == AlphaMode::Transparent) d.transparent.push_back(it);
    else (it.distance < it.radius ? d.around : d.opaque).push_back(it);
  }
  for (InstancedMeshRenderer* ir : scene.FindObjectsOfType<InstancedMeshRenderer>()) {
    Mesh* m = ir->enabled() ? ir->sharedMesh() : nullptr;
    if (!m) continue;
    glm::mat4 model = ir->transform()->localToWorld();
    InstancedItem it{ir, m, model, glm::length(Vector3(model[3]) - eye)};
    (ir->material.alpha == AlphaMode::Transparent ? d.instTransparent : d.instOpaque).push_back(it);
  }
  for (BlobShadow* s : scene.FindObjectsOfType<BlobShadow>())
    if (s->enabled()) d.shadows.push_back(s);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CW);  // fronts are clockwise in the engine's left-handed view
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);

  d.viewProj = vp;
  d.light = light;
  d.eye = eye;
  d.bound = 0;  // another pass (the UI) may have bound its own program since
  d.drawOpaque();
  for (const InstancedItem& it : d.instOpaque) d.draw(it, frustum);
  // What surrounds the eye goes last, smallest first, the sky after the ground
  // and the stands: drawn early it would be shaded over the whole screen and
  // then covered; last, the depth test turns away the pixels already drawn.
  std::stable_sort(d.around.begin(), d.around.end(), [](const Item& a, const Item& b) { return a.radius < b.radius; });
  for (const Item& it : d.around) d.draw(it);
  d.drawShadows();

  if (!d.transparent.empty() || !d.instTransparent.empty()) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    auto far = [](const auto& a, const auto& b) { return a.distance > b.distance; };
    std::stable_sort(d.transparent.begin(), d.transparent.end(), far);
    std::stable_sort(d.instTransparent.begin(), d.instTransparent.end(), far);
    for (const Item& it : d.transparent) d.draw(it);
    for (const InstancedItem& it : d.instTransparent) d.draw(it, frustum);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
  }
  glBindVertexArray(0);
  glEnable(GL_CULL_FACE);
  SendToCamera(*cam, &Component::OnPostRender);

  // Meshes and textures nobody drew for ten seconds or so give their GL memory back.
  if (d.frame % 600 == 0) {
    d.res.Prune(d.frame - 600);
    d.pruneCaches(d.frame - 600);
  }
}

bool Renderer::ReadPixels(Image* out) const {
  if (!impl_->ready) return false;
  GLint vp[4] = {0, 0, 0, 0};
  glGetIntegerv(GL_VIEWPORT, vp);
  int w = vp[2], h = vp[3];
  if (w <= 0 || h <= 0) return false;
  std::vector<uint8_t> raw(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  out->resize(w, h);
  size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y)  // GL's rows run from the bottom
    std::memcpy(&out->rgba[static_cast<size_t>(y) * row], &raw[static_cast<size_t>(h - 1 - y) * row], row);
  for (size_t i = 3; i < out->rgba.size(); i += 4) out->rgba[i] = 255;  // a screenshot is opaque
  return true;
}

}  // namespace platform
