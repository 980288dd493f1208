#pragma once
// Saving what the window shows as a PNG. A request is served once the frame
// is complete (3D and UI), just before it is shown.
#include <functional>
#include <string>

namespace platform::ScreenCapture {
// Saves the frame being made; with `scale` above 1 the frame is drawn again
// that many times larger off the screen (more pixels, not repeated ones).
// Makes the file's folder. False at once when nothing draws (headless).
bool Request(const std::string& file, int scale = 1);
// Serves the requests (the render module calls it before the window shows the frame).
void ServePending();
bool pending();
// How the screen's overlay (the UI) is drawn again over a larger frame: it is
// given the target's size in pixels. Without one a larger capture has no UI.
void SetOverlay(std::function<void(int width, int height)> draw);
}  // namespace platform::ScreenCapture
