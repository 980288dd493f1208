#pragma once
// The animation clips by name: the clip files are written under these names
// and every behaviour plays them by these names.

namespace clip_names {

// Field players; the keepers run and stand with the same two.
inline constexpr const char* kRun = "corriendo";
inline constexpr const char* kIdle = "reposo";
inline constexpr const char* kShot = "tiro";
inline constexpr const char* kPass = "pase";
inline constexpr const char* kTackled = "entrada";  // played on a player who is tackled
inline constexpr const char* kThrowIn = "saque_banda";
inline constexpr const char* kBackStep = "pasos_atras";

// Keepers.
inline constexpr const char* kLeftLow = "portero_despeje_lateral_izquierdo_raso";
inline constexpr const char* kLeftHigh = "portero_despeje_lateral_izquierdo_alto";
inline constexpr const char* kRightLow = "portero_despeje_lateral_derecho_raso";
inline constexpr const char* kRightHigh = "portero_despeje_lateral_derecho_alto";
inline constexpr const char* kFrontal = "portero_parada_frontal_rasa";
inline constexpr const char* kGuardLeft = "portero_guardia_izquierda";
inline constexpr const char* kGuardRight = "portero_guardia_derecha";
inline constexpr const char* kGuardStand = "portero_guardia_reposo";
inline constexpr const char* kPickUp = "portero_levanta_balon";
inline constexpr const char* kJump = "portero_salto";  // straight up, both hands over the head
inline constexpr const char* kGoalKick = "saque_esquina";  // the goal kick's run-up and strike

}  // namespace clip_names
