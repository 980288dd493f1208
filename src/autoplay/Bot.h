#pragma once
// `--autoplay`: a bot that plays the human side through the inputs a person
// has, the virtual joystick and taps on the buttons drawn on the screen. It
// reads only what a person sees (MatchView). It runs to the ball (ahead of a
// rolling one), tackles a carrier in reach, dribbles at the computer goal
// round whoever is in the way, passes when closed down with a teammate
// further up, and shoots from about 19 m at the post the keeper leaves open.
// Kick-offs and the human throw-ins wait for its tap; so do the HUD's panels
// (the second half, the menu at full time).
namespace autoplay {
void Enable(bool on);
bool enabled();
// Called once a frame before the input feed turns events into phases.
void Feed();
// Back to a fresh run: off, no tap held.
void Reset();
}  // namespace autoplay
