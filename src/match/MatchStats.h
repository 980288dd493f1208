#pragma once
#include <optional>

#include "match/ShotStats.h"

namespace platform {
class Transform;
}

// Possession and passes, counted as play happens. With the shot tally
// (ShotStats.h) they make the match statistics; like it they live for the
// process and start afresh with each first half, so both halves add up.
namespace match_stats {

using shot_stats::Side;

struct Counts {
  float possession[2]{};     // seconds of open play each side had the ball, or had it last
  int passes[2]{};           // passes played
  int passesCompleted[2]{};  // ...that a team-mate of the passer received
};

Counts& Current();
void Reset();

// The side a player (or anything it holds, a keeper's hand) plays for;
// nothing for what belongs to neither side.
std::optional<Side> SideOf(const platform::Transform& who);

// A pass has just left `passer`'s feet.
void PassReleased(const platform::Transform& passer);
// The ball has a new owner (none: it is free). A team-mate of the passer
// completes the pass in flight; anybody else ends it.
void OwnerChanged(const platform::Transform* owner);
// Play stopped for a restart or a goal: the pass in flight reached nobody.
void PassOver();
// `dt` seconds of open play went by.
void PlayRan(float dt);

}  // namespace match_stats
