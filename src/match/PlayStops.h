#pragma once

// Stops of play, for the match tally: from the moment the ball is out of
// play (over a touchline, over a goal line wide or in a keeper's hands, the
// wait for a half's kick-off) to the moment play runs again. Goals and the
// end of a half are not stops. Like the shot tally it lives for the process
// and starts afresh with each first half.
namespace play_stops {

enum class Cause { KickOff, ThrowIn, GoalKick, BallOut, BallStuck, NotReady };
inline constexpr int kCauses = 6;
// The dump's key for a cause: "kickOff", "throwIn", "goalKick", "ballOut", "ballStuck", "notReady".
const char* Name(Cause c);

struct Record {
  int count = 0;
  float longest = 0;    // seconds
  int longestAt = -1;   // the match clock when the longest began
  bool firstHalf = true;  // ...in which half
};

Record& Of(Cause c);
void Reset();

// A stop has begun with this cause, at this match clock.
void Began(Cause c, int clock, bool firstHalf);
// The stop under way turns out to have this cause: a ball out is a throw-in
// or a goal kick once its restart is set, a wait is a goal kick once the
// keeper has the ball. A named restart is not renamed by what follows it
// (the second after a goal kick that play waits for is the goal kick's).
void Named(Cause c);
// The stop under way has lasted this long so far.
void Lasted(float seconds);

}  // namespace play_stops
