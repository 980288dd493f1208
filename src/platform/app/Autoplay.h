#pragma once

namespace platform {

// `--autoplay`: a bot that plays the human side through the inputs a person
// has, the virtual joystick and taps on the buttons drawn on the screen. It
// reads only what a person sees: the ball, the highlighted player, the other
// players and the buttons of the last GUI pass (the dump's sections).
namespace Autoplay {
void Enable(bool on);
bool enabled();
// Called once a frame before the input feed turns events into phases.
void Feed();
}  // namespace Autoplay

}  // namespace platform
