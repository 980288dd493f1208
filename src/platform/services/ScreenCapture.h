#pragma once
// The game's screenshot call. The renderer takes the picture once the frame
// (3D and UI) is complete, `superSize` times the screen's size (1 to 5),
// creating the file's folder; without a renderer (headless) nothing is
// captured and that is logged.
#include <string>

namespace platform::ScreenCapture {
// False when no picture will be taken (no renderer, no file name).
bool CaptureScreenshot(const std::string& path, int superSize = 1);
}  // namespace platform::ScreenCapture
