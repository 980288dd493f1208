#pragma once
// The ball's names in the match scene, shared by the layout that builds it
// and every behaviour that looks it up.

namespace match_tags {

// The match ball's tag: field players, keepers and set pieces find it by this.
inline constexpr const char* kBall = "TheSoccerBall";
// The match ball's object name (cameras follow it, debug actions move it).
inline constexpr const char* kBallName = "Ball";
// The tag of the ball's child that the goals' nets bulge for.
inline constexpr const char* kNetContact = "Ball";

}  // namespace match_tags
