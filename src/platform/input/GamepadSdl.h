#pragma once
namespace platform {
// Reads the first SDL game controller into the gamepad feed every input
// frame (the map is in Gamepad.h). Needs SDL's game controller subsystem,
// which the window starts; without it the poller does nothing.
void UseSdlGamepad();
}  // namespace platform
