#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// The human side's rule, for the field player and the stamina player alike:
// the player nearest the ball, the first listed on a tie. Every instance
// must name the same player, so only a player missing from the list
// (tagged later) starts as its own candidate.
// Worked out afresh on each ask: a side is a handful of players, and telling
// whether any of them has moved costs as much as measuring them again.
platform::Transform* NearestToBall(platform::Transform* self, platform::Transform* ball,
                                   const std::vector<platform::Ref<platform::Transform>>& players);
// NearestToBall(self, ...) == self, without measuring past the first listed
// one that wins over `self`. `lastNearer` is the asker's own note: the index
// of the one that last beat it, measured first (the ball moves little from
// one ask to the next); any value gives the same answer.
bool IsNearestToBall(platform::Transform* self, platform::Transform* ball,
                     const std::vector<platform::Ref<platform::Transform>>& players, size_t& lastNearer);
