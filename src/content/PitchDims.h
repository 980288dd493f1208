#pragma once
// The pitch's sizes in the pitch frame: goal lines at x = -HalfLength and
// +HalfLength, touchlines at z = -HalfWidth and +HalfWidth, the centre spot
// at the origin. Everything that needs a pitch size takes it from here.

namespace content {

namespace PitchDims {
inline constexpr float HalfLength = 55.f;
inline constexpr float HalfWidth = 37.5f;
// The minimap's box is a little narrower than the pitch: 110 x 74.
inline constexpr float RadarHalfWidth = 37.f;
inline constexpr float LineWidth = 0.12f;
inline constexpr float CentreCircle = 9.15f;
inline constexpr float PenaltyDepth = 16.5f, PenaltyHalfWidth = 20.16f;
inline constexpr float GoalAreaDepth = 5.5f, GoalAreaHalfWidth = 9.16f;
inline constexpr float PenaltySpot = 11.f;
inline constexpr float CornerArc = 1.f;
inline constexpr float SpotRadius = 0.15f;
inline constexpr float Apron = 9.f;       // grass beyond the lines, up to the stands
inline constexpr int Stripes = 20;        // mowing stripes across the length
}  // namespace PitchDims

}  // namespace content
