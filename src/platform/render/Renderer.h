#pragma once
// The GL renderer: draws the scene from Camera::Current() into the current
// framebuffer (opaque meshes near to far, those sharing a mesh and material
// batched into one instanced call, instanced meshes, the opaque meshes round
// the eye such as the sky, blob shadows, then transparent surfaces far to near) and reads the result back for screenshots.
// Needs a current OpenGL 3.3 core (or ES 3.0) context; headless runs make none.
#include <memory>
#include <string>

#include "platform/render/MeshData.h"

namespace platform {

struct RenderStats {
  int drawCalls = 0;
  long triangles = 0;
  int instances = 0;  // drawn through instanced renderers and shadows
  int batched = 0;    // plain renderers drawn together as instances of their shared mesh
  int culled = 0;     // renderers outside the view
};

class Renderer {
 public:
  Renderer();
  ~Renderer();
  // Checks the context and builds the programs; false with one clear line
  // (GL too old, a shader that does not compile) in `error`. Linked programs
  // are kept in `programCacheDir` when given and the driver can hand them out.
  bool Init(std::string* error, const std::string& programCacheDir = {});
  void Shutdown();  // frees the GL objects; the context must still be current
  bool ready() const;

  void RenderScene(int width, int height);
  const RenderStats& stats() const;
  // On (the default), opaque renderers sharing a mesh and material are drawn
  // in one instanced call; off, one call each (a reference for comparisons).
  void SetBatching(bool on);

  // The framebuffer as drawn so far this frame, rows from the top.
  bool ReadPixels(Image* out) const;

  // The GL texture for an id (registry, built-in resolver, else white), for
  // other passes drawing with the same textures (the UI).
  unsigned TextureFor(const std::string& id);

  static Renderer* Current();  // the running renderer; null headless

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform
