#pragma once
#include <functional>
#include <string>

namespace platform {

// The desktop window: SDL2 with a GL 3.3 core context, its events turned
// into the input feed (left mouse = touch 0, fingers from 1 on).
class Window {
 public:
  // `videoStarted` runs once SDL's video is up and before the window and its
  // GL context are made: starting video may fork a helper (the session bus
  // launcher), and a process must not fork while threads of its own run, so
  // start-up work that wants a thread waits for this.
  bool open(int width, int height, std::string* error, const std::function<void()>& videoStarted = {});
  void close();
  // Pumps events; false once the window is asked to close.
  bool pumpEvents();
  void present();
  int width() const { return width_; }
  int height() const { return height_; }
  void* sdlWindow() const { return window_; }

 private:
  void* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 1280, height_ = 720;
  bool fullscreen_ = false;
};

Window* CurrentWindow();  // null when headless

}  // namespace platform
