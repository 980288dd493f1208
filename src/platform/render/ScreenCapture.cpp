#include "platform/render/ScreenCapture.h"

#include <vector>

#include "platform/core/Debug.h"
#include "platform/render/Renderer.h"
#include "platform/render/Textures.h"

namespace platform::ScreenCapture {
namespace {
struct Pending {
  std::string file;
  int scale;
};
std::vector<Pending>& Queue() {
  static std::vector<Pending> q;
  return q;
}

Image Enlarge(const Image& in, int k) {
  if (k <= 1) return in;
  Image out;
  out.resize(in.width * k, in.height * k);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      const uint8_t* s = &in.rgba[(static_cast<size_t>(y / k) * in.width + x / k) * 4];
      uint8_t* d = &out.rgba[(static_cast<size_t>(y) * out.width + x) * 4];
      d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = s[3];
    }
  return out;
}
}  // namespace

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
  q.swap(Queue());
  Renderer* r = Renderer::Current();
  Image frame;
  if (!r || !r->ReadPixels(&frame)) {
    for (auto& p : q) Debug::LogError("screen capture: cannot read the frame; " + p.file + " not saved");
    return;
  }
  for (auto& p : q) {
    std::string error;
    if (Textures::SavePng(p.file, Enlarge(frame, p.scale), &error)) Debug::Log("screen capture saved: " + p.file);
    else Debug::LogError("screen capture: " + error);
  }
}

}  // namespace platform::ScreenCapture
