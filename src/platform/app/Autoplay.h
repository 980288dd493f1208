#pragma once

namespace platform {

// `--autoplay`: a bot that plays the human side through the inputs a person
// has, the virtual joystick and taps on the buttons drawn on the screen. It
// reads only what a person sees: the ball and the match state (the dump's
// `ball` and `game` sections), where the players stand, and the buttons the
// last GUI pass drew. It runs to the ball (ahead of a rolling one), tackles a
// carrier in reach, dribbles at the computer goal round whoever is in the
// way, passes when closed down with a teammate further up, and shoots from
// about 19 m at the post the keeper leaves open. Kick-offs and the human
// throw-ins wait for its tap.
namespace Autoplay {
void Enable(bool on);
bool enabled();
// Called once a frame before the input feed turns events into phases.
void Feed();
}  // namespace Autoplay

}  // namespace platform
