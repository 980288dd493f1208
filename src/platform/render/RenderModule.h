#pragma once
// The render and animation module as the app starts it: windowed, a GL
// renderer on the window's context; headless, a null renderer (nothing is
// drawn, clips still advance so the game can read them).
#include <string>

namespace platform::RenderModule {

struct Config {
  bool windowed = false;
  std::string screenshotFile;  // --screenshot FILE --at T
  float screenshotAt = 0;
};

// Fills the frame hooks animate and render. False, with one line in `error`,
// when the GL context cannot draw (too old, shaders do not compile).
bool Start(const Config& config, std::string* error);
// After each frame, before the window shows it: screen captures.
void BeforePresent();
void Stop();

}  // namespace platform::RenderModule
