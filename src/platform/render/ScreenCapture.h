#pragma once
// Saving what the window shows as a PNG. A request is served once the frame
// is complete (3D and UI), just before it is shown.
#include <string>

namespace platform::ScreenCapture {
// Saves the frame being made, `scale` times larger (pixels repeated); makes
// the file's folder. False at once when nothing draws (headless).
bool Request(const std::string& file, int scale = 1);
// Serves the requests (the render module calls it before the window shows the frame).
void ServePending();
bool pending();
}  // namespace platform::ScreenCapture
