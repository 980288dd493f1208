#pragma once
// The render and animation module as the app starts it: windowed, a GL
// renderer on the window's context; headless, a null renderer (nothing is
// drawn, clips still advance so the game can read them).
#include <string>
#include <vector>

namespace platform::RenderModule {

struct Shot {
  std::string file;  // --screenshot FILE --at T
  float at = 0;
};
struct Config {
  bool windowed = false;
  std::vector<Shot> screenshots;  // each taken once, at the first frame at or after its time
  std::string programCacheDir;    // where linked shader programs are kept between runs; empty: nowhere
};

// Fills the frame hooks animate and render. False, with one line in `error`,
// when the GL context cannot draw (too old, shaders do not compile).
bool Start(const Config& config, std::string* error);
// After each frame, before the window shows it: screen captures.
void BeforePresent();
void Stop();

}  // namespace platform::RenderModule
