#pragma once
// The screen as the game sees it: its size and whether it may go dark.
namespace platform::Screen {
inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSetting = -2;

int width();
int height();
// kNeverSleep keeps the screen awake while the game runs; kSystemSetting
// gives the choice back to the device. (Other values act as kSystemSetting.)
void SetSleepTimeout(int timeout);
int sleepTimeout();
}  // namespace platform::Screen
