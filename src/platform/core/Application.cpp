#include "platform/core/Application.h"

namespace platform::Application {
namespace {
bool gQuit = false;
bool gHeadless = true;
std::string gDataDir = ".";
}  // namespace
void Quit() { gQuit = true; }
bool quitRequested() { return gQuit; }
void ClearQuit() { gQuit = false; }
bool headless() { return gHeadless; }
void SetHeadless(bool on) { gHeadless = on; }
const std::string& dataDir() { return gDataDir; }
void SetDataDir(const std::string& dir) { gDataDir = dir; }
}  // namespace platform::Application
