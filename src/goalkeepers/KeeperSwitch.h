#pragma once
#include "goalkeepers/KeeperRules.h"

namespace platform {
class GameObject;
}

// The hand-over between a keeper's save behaviour and its goal kick, on the
// keeper's object: exactly one of the two is on at a time. A keeper object
// without the end's components is left as it is.
void StartGoalKick(platform::GameObject* keeper, End end);  // save off, goal kick on
void ResumeSaves(platform::GameObject* keeper, End end);    // save on, goal kick off
// Either keeper's goal kick is on: the ball that went out has its restart.
bool GoalKickPending();
