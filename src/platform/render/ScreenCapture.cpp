/*
 * Queues screen captures and writes them as PNG files once a frame is drawn. Request only appends
 * to a queue held in the current EngineContext; ServePending later empties it, reads the
 * framebuffer once for the shots at screen size, and has DrawLarger render the scene and the
 * overlay again for larger ones. It must run while the frame is still in the bound framebuffer,
 * since ReadPixels takes what is drawn there.
 */
#include "platform/render/ScreenCapture.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "platform/core/Debug.h"
#include "platform/core/EngineContext.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Textures.h"

namespace platform::ScreenCapture {
namespace {
struct Pending {
  std::string file;
  int scale;
};
struct PendingQueue {
  std::vector<Pending> shots;
};
std::vector<Pending>& Queue() { return EngineContext::Get().state<PendingQueue>().shots; }
// A function-local static, so the overlay belongs to the process and not to an EngineContext as
// the queue does. An empty function means no overlay, which DrawLarger tests before calling.
std::function<void(int, int)>& Overlay() {
  static std::function<void(int, int)> draw;
  return draw;
}

// An off-screen target, bound while it lives; the previous framebuffer and
// viewport come back when it goes.
class LargerTarget {
 public:
  LargerTarget(int width, int height) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
    glGetIntegerv(GL_VIEWPORT, viewport_);
    glGenFramebuffers(1, &fbo_);
    glGenRenderbuffers(2, buffers_);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers_[0]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, buffers_[1]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers_[0]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, buffers_[1]);
    complete_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  ~LargerTarget() {
    // Rebinding comes before the deletes: deleting the bound framebuffer would make GL fall back
    // to framebuffer 0, which need not be the one bound before.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    glDeleteFramebuffers(1, &fbo_);
    glDeleteRenderbuffers(2, buffers_);
  }
  bool complete() const { return complete_; }

 private:
  GLint previous_ = 0;
  GLint viewport_[4] = {0, 0, 0, 0};
  GLuint fbo_ = 0, buffers_[2] = {0, 0};
  bool complete_ = false;
};

// The largest factor up to `wanted` whose frame the GL can hold.
int FittingScale(int wanted, int width, int height) {
  // With a limit of 8192 and a 1920 x 1080 screen, a wanted 8 drops to 4: 5 gives 9600 pixels
  // across, 4 gives 7680. A scale of 1 is returned without being checked.
  GLint maxSize = 0, dims[2] = {0, 0};
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &maxSize);
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, dims);
  int limit = std::min({maxSize, dims[0], dims[1]});
  int scale = wanted;
  while (scale > 1 && (width * scale > limit || height * scale > limit)) --scale;
  return scale;
}

bool DrawLarger(Renderer& r, int scale, Image* out) {
  const int w = Input::screenWidth() * scale, h = Input::screenHeight() * scale;
  LargerTarget target(w, h);
  if (!target.complete()) return false;
  r.RenderScene(w, h);
  if (Overlay()) Overlay()(w, h);
  glViewport(0, 0, w, h);  // ReadPixels reads the viewport's size
  return r.ReadPixels(out);
}
}  // namespace

void SetOverlay(std::function<void(int, int)> draw) { Overlay() = std::move(draw); }

bool Request(const std::string& file, int scale) {
  if (!Renderer::Current()) {
    Debug::LogError("screen capture: nothing is drawn in this run; " + file + " not saved");
    return false;
  }
  Queue().push_back({file, std::max(1, std::min(scale, 8))});
  return true;
}

bool pending() { return !Queue().empty(); }

void ServePending() {
  if (Queue().empty()) return;
  std::vector<Pending> q;
  // Taking the whole queue first means a request made while these are served, say by the overlay,
  // waits for the next call and cannot disturb the loop.
  q.swap(Queue());
  Renderer* r = Renderer::Current();
  Image frame;
  bool haveFrame = r && r->ReadPixels(&frame);
  for (auto& p : q) {
    Image larger;
    const Image* picture = &frame;
    bool ok = haveFrame;
    if (r && p.scale > 1) {
      int scale = FittingScale(p.scale, Input::screenWidth(), Input::screenHeight());
      if (scale > 1) {
        // Replaces the result of the window read, so a larger shot depends on its own drawing
        // alone; if that fails, the shot is dropped, not saved at screen size.
        ok = DrawLarger(*r, scale, &larger);
        picture = &larger;
      }
      if (scale != p.scale)
        Debug::Log("screen capture: " + std::to_string(p.scale) + " times the screen is beyond the GL's limit; " +
                   std::to_string(scale) + " times instead");
    }
    if (!ok) {
      Debug::LogError("screen capture: cannot read the frame; " + p.file + " not saved");
      continue;
    }
    std::string error;
    if (Textures::SavePng(p.file, *picture, &error)) Debug::Log("screen capture saved: " + p.file);
    else Debug::LogError("screen capture: " + error);
  }
}

}  // namespace platform::ScreenCapture
