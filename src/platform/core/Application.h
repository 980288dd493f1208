#pragma once
#include <functional>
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

// The app going away and coming back: its window minimised or hidden, or a
// full-screen activity of the platform (an ad) covering it. Away, frames
// hold: no game handler runs and scaled time stands, while real time, input
// and the screen-space UI go on. Components hear each change as
// OnApplicationPause at the start of the next frame; what was away for two
// reasons comes back when both are gone.
enum class Away : unsigned { Window = 1, Overlay = 2, Script = 4 };
void SetAway(Away reason, bool away);
bool paused();  // away for any reason
// A dialog over the app (a consent form): frames hold, but the app is not paused.
void SetModal(bool on);
bool modal();
bool framesHeld();
// Called with each delivered change, before the components hear it (the sound device).
void AddPauseListener(std::function<void(bool paused)> listener);
// Delivers a change of `paused()` since the last delivery; the frame does it first.
void DeliverPause();
void ResetPause();  // process defaults (tests)
}  // namespace Application

}  // namespace platform
