#pragma once
#include "content/PitchDims.h"
#include "platform/math/Math.h"

// What a shot, a shot on target and a save are, and the match's tally of
// them and of its restarts. Shot sequences report their impulse here; the
// tally lives for the process and starts afresh with each first half, so
// both halves of a match add up.
namespace shot_stats {

enum class Side { Human, Computer };
// A side's slot in the tally's pairs: the human side's first.
inline constexpr int Index(Side s) { return s == Side::Human ? 0 : 1; }

// The goal mouths, at x = -kGoalLineX (the human side's) and +kGoalLineX.
inline constexpr float kGoalLineX = content::PitchDims::HalfLength;
inline constexpr float kGoalHalfWidth = 3.66f;  // inner edges of the posts
inline constexpr float kGoalHeight = 2.44f;     // underside of the crossbar

// The path of a ball struck from `at` with `velocity`, under gravity, the
// ball's drag and bounces: does it cross a goal line between the posts and
// below the bar? The goal it heads for is the one its x speed points at.
bool OnTarget(platform::Vector3 at, platform::Vector3 velocity);

struct Tally {
  int shots[2]{};      // by the side that shot
  int onTarget[2]{};   // by the side that shot
  int saves[2]{};      // by the side whose keeper kept it out: on target, not a goal
  int shotGoals[2]{};  // on-target shots that went in, by the side that shot
  int throwIns[2]{};   // by the side that takes it
  int goalKicks[2]{};  // by the side that takes it
  float longestStop = 0;     // seconds of play stopped at once, outside goals and the end of a half
  float longestContact = 0;  // seconds two field players' centres stayed closer than kContactDistance
  int goalEntries = 0;       // the ball entering either goal, counted or not
  // How far the ball has ever been from the centre spot, and how low.
  float farthestX = 0, farthestZ = 0, lowest = 0;
  int halves = 0;            // halves played to their end
  int score[2]{};            // human, computer at the end of the last half played
};
inline constexpr float kContactDistance = 0.5f;

Tally& Current();
void Reset();

// A shot sequence's impulse has just been applied: `velocity` is the ball's
// new velocity (capped here like the ball caps it).
void Shot(Side by, platform::Vector3 at, platform::Vector3 velocity);
// The ball entered the goal of `defending`.
void BallInGoal(Side defending);
// The shot in flight is over without a goal (someone has the ball, it went out, play stopped).
void ShotOver();
void HalfOver(int humanGoals, int computerGoals);
void ThrowIn(Side taker);
void GoalKick(Side taker);

}  // namespace shot_stats
