#pragma once
// The match HUD's pictures, drawn in code: big, high-contrast shapes that
// read on a 5-inch phone. Each has a stable texture id (UiIds).
#include <string>

#include "platform/render/MeshData.h"

namespace content {

namespace UiIds {
inline constexpr const char* Sprint = "ui/sprint";
inline constexpr const char* SprintPressed = "ui/sprint_pressed";
inline constexpr const char* Pass = "ui/pass";
inline constexpr const char* PassPressed = "ui/pass_pressed";
inline constexpr const char* Shoot = "ui/shoot";
inline constexpr const char* ShootPressed = "ui/shoot_pressed";
inline constexpr const char* Tackle = "ui/tackle";
inline constexpr const char* TacklePressed = "ui/tackle_pressed";
inline constexpr const char* KickOff = "ui/kickoff";
inline constexpr const char* ChargeBar = "ui/charge_bar";
inline constexpr const char* JoystickBase = "ui/joystick_base";
inline constexpr const char* JoystickKnob = "ui/joystick_knob";
inline constexpr const char* RadarPitch = "ui/radar_pitch";
inline constexpr const char* RadarHome = "ui/radar_home";
inline constexpr const char* RadarAway = "ui/radar_away";
inline constexpr const char* RadarBall = "ui/radar_ball";
inline constexpr const char* Panel = "ui/panel";
inline constexpr const char* ButtonFace = "ui/button_face";
inline constexpr const char* ButtonFacePressed = "ui/button_face_pressed";
inline constexpr const char* Scoreboard = "ui/scoreboard";
}  // namespace UiIds

enum class ActionButton { Sprint, Pass, Shoot, Tackle, KickOff };

platform::Image DrawActionButton(ActionButton which, bool pressed, int size = 256);
platform::Image DrawChargeBar(int width = 86, int height = 472);
platform::Image DrawJoystickBase(int size = 256);
platform::Image DrawJoystickKnob(int size = 128);
// The whole pitch, 110 by 74 units, +z at the top, as the radar maps it.
platform::Image DrawRadarPitch(int width = 400, int height = 274);
platform::Image DrawRadarMarker(platform::Color fill, int size = 32);
platform::Image DrawRadarBall(int size = 32);  // white with a dark rim and centre
platform::Image DrawPanel(int width = 512, int height = 384);
platform::Image DrawButtonFace(bool pressed, int width = 256, int height = 96);
platform::Image DrawScoreboard(int width = 512, int height = 80);

}  // namespace content
