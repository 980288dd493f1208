#pragma once
#include <string>

namespace platform {

// The running program as the game sees it.
namespace Application {
void Quit();  // ends the main loop after this frame
bool quitRequested();
void ClearQuit();
bool headless();
void SetHeadless(bool on);
const std::string& dataDir();  // where the settings store and logs live
void SetDataDir(const std::string& dir);
}  // namespace Application

}  // namespace platform
