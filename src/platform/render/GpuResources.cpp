/*
 * Turns meshes, images and instance lists into GL buffers, vertex arrays and textures, kept in
 * maps under the source's serial or, for instances, the caller's key. mesh() checks and
 * interleaves the data and uploads it when the version has moved; uploadInstances() builds a
 * separate vertex array that shares the mesh's vertex and index buffers and adds per-instance
 * data. Lookups stamp each entry with the frame given to BeginFrame, and Prune frees by that
 * stamp, so BeginFrame has to come first. The mesh and instance pointers handed out point into the
 * maps and die when Prune erases their entry.
 */
#include "platform/render/GpuResources.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <limits>

#include "platform/core/Debug.h"
#include "platform/render/MipLevels.h"

namespace platform::gl {
namespace {
// Twelve floats, 48 bytes: uv begins at byte 24 and color at byte 32. VertexLayout takes stride
// and offsets from this struct, but the component counts are written out there and must be changed
// along with it.
struct Vertex {
  float position[3];
  float normal[3];
  float uv[2];
  float color[4];
};

// Each glVertexAttribPointer call records the buffer bound to GL_ARRAY_BUFFER at that moment into
// the bound vertex array, so both must be bound before this runs.
void VertexLayout() {
  const GLsizei stride = sizeof(Vertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
}

// The instance attributes, read one per instance.
void InstanceLayout() {
  const GLsizei stride = sizeof(InstanceData);
  // An attribute holds at most four floats, so the matrix takes locations 4 to 7, one per column;
  // column 2 starts at byte 32. This relies on `model` being the first member of InstanceData.
  for (int c = 0; c < 4; ++c) {
    glEnableVertexAttribArray(4 + c);
    glVertexAttribPointer(4 + c, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(sizeof(float) * 4 * c));
    glVertexAttribDivisor(4 + c, 1);
  }
  glEnableVertexAttribArray(8);
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(InstanceData, color)));
  glVertexAttribDivisor(8, 1);
}

// The result has one vertex per position. An optional array left empty is filled with a default:
// an upward normal, a zero uv, a default Color.
std::vector<Vertex> Interleave(const MeshData& d) {
  std::vector<Vertex> v(d.positions.size());
  for (size_t i = 0; i < v.size(); ++i) {
    Vector3 p = d.positions[i];
    Vector3 n = i < d.normals.size() ? d.normals[i] : Vector3(0, 1, 0);
    Vector2 uv = i < d.uvs.size() ? d.uvs[i] : Vector2(0);
    Color c = i < d.colors.size() ? d.colors[i] : Color{};
    v[i] = {{p.x, p.y, p.z}, {n.x, n.y, n.z}, {uv.x, uv.y}, {c.r, c.g, c.b, c.a}};
  }
  return v;
}
}  // namespace

const GpuMesh* GpuResources::mesh(const Mesh& m) {
  GpuMesh& g = meshes_[m.serial()];
  g.lastUsed = frame_;
  // Stored versions start at 0 and a Mesh's at 1, so a new entry gets past this test. The version
  // is noted before the data is checked, so a bad mesh logs one error and then returns null here
  // until it changes.
  if (g.version == m.version()) return g.valid ? &g : nullptr;
  g.version = m.version();
  std::string why;
  if (!IsValidMesh(m.data(), &why)) {
    Debug::LogError("Renderer: mesh \"" + m.name() + "\" cannot be drawn: " + why);
    g.valid = false;
    return nullptr;
  }
  // Still true for a mesh whose earlier versions were all refused, since no GL objects were made
  // for it.
  bool fresh = g.vao == 0;
  if (fresh) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  std::vector<Vertex> verts = Interleave(m.data());
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  // A mesh rewritten after its first upload is likely to change again (nets).
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(),
               fresh ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW);
  // The index buffer binding is part of the vertex array's state, so it has to be made while g.vao
  // is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.data().indices.size() * sizeof(uint32_t)),
               m.data().indices.data(), GL_STATIC_DRAW);
  // Later uploads refill the same buffer names, so the layout recorded here stays good.
  // VertexLayout must go first, while g.vbo is bound, because oneInstanceLayout binds another
  // buffer.
  if (fresh) {
    VertexLayout();
    oneInstanceLayout();
  }
  glBindVertexArray(0);
  g.indexCount = static_cast<int>(m.data().indices.size());
  g.valid = true;
  return &g;
}

// Sends scratch_, which instances() has just filled. `rebind` means the mesh or its vertex buffer
// is not the one this array was set up with, so the attributes are recorded again.
void GpuResources::uploadInstances(GpuInstances& gi, const GpuMesh& gm, bool rebind) {
  if (!gi.vao) {
    glGenVertexArrays(1, &gi.vao);
    glGenBuffers(1, &gi.instanceVbo);
    rebind = true;
  }
  glBindVertexArray(gi.vao);
  if (rebind) {
    glBindBuffer(GL_ARRAY_BUFFER, gm.vbo);
    VertexLayout();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gm.ibo);
  }
  glBindBuffer(GL_ARRAY_BUFFER, gi.instanceVbo);
  size_t bytes = scratch_.size() * sizeof(InstanceData);
  // The buffer grows but does not shrink: with room for 50, a list of 30 is written in place,
  // while 80 allocates anew because glBufferSubData cannot enlarge a buffer. An empty list still
  // gets room for one.
  if (scratch_.size() > gi.capacity || rebind) {
    gi.capacity = std::max<size_t>(scratch_.size(), 1);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(gi.capacity * sizeof(InstanceData)), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), scratch_.data());
  // Must follow the binding of instanceVbo above, or the instance attributes would read from the
  // mesh's vertices.
  if (rebind) InstanceLayout();
  glBindVertexArray(0);
}

// Plain meshes read their instance attributes from one unused instance, so
// every mesh draw has the same vertex layout: software GL builds its vertex
// program per layout, and one layout is one build at start-up.
void GpuResources::oneInstanceLayout() {
  if (!oneInstance_) {
    const InstanceData one{glm::mat4(1), {1, 1, 1, 1}};
    glGenBuffers(1, &oneInstance_);
    glBindBuffer(GL_ARRAY_BUFFER, oneInstance_);
    glBufferData(GL_ARRAY_BUFFER, sizeof one, &one, GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, oneInstance_);
  InstanceLayout();
}

unsigned GpuResources::makeTexture(const Image& image, TextureOptions options) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
  GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (options.smooth) {
    GLint mip = 0;
    Image level;
    // Mipmap filtering needs a complete chain, so levels are added until both sides are 1. From
    // the second round on `from` points at `level`, which is replaced only after HalfSize has read
    // it.
    for (const Image* from = &image; from->width > 1 || from->height > 1; from = &level) {
      level = HalfSize(*from);
      ++mip;
      glTexImage2D(GL_TEXTURE_2D, mip, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.rgba.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  } else {
    // GL's default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete without this.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  return id;
}

unsigned GpuResources::texture(const Texture* t, unsigned fallback) {
  if (!t) return fallback;
  GpuTexture& g = textures_[t->serial];
  g.lastUsed = frame_;
  if (!g.id) g.id = makeTexture(t->image, t->options);
  return g.id;
}

// The limit itself is kept: Prune(100) frees an entry last used in frame 99 but not in 100. Names
// still 0, as in a mesh that was never uploaded, are ignored by the glDelete calls.
void GpuResources::Prune(long olderThan) {
  for (auto it = instances_.begin(); it != instances_.end();) {
    if (it->second.lastUsed < olderThan) {
      glDeleteBuffers(1, &it->second.instanceVbo);
      glDeleteVertexArrays(1, &it->second.vao);
      it = instances_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.lastUsed < olderThan) {
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      glDeleteVertexArrays(1, &it->second.vao);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.lastUsed < olderThan) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

void GpuResources::Clear() {
  Prune(std::numeric_limits<long>::max());
  if (oneInstance_) glDeleteBuffers(1, &oneInstance_);
  oneInstance_ = 0;
}

}  // namespace platform::gl
