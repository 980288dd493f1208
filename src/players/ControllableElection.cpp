#include "players/ControllableElection.h"

using namespace platform;

Transform* NearestToBall(Transform* self, Transform* ball, const std::vector<Ref<Transform>>& players) {
  const Vector3 at = ball->position();
  // Two candidates in one walk over the list: the nearest listed one, and
  // the nearest with this player standing first (if it turns out unlisted).
  Transform* nearest = nullptr;
  float nearestDistance = 0;
  Transform* nearestAfterSelf = self;
  float afterSelfDistance = Distance(self->position(), at);
  bool listed = false;
  for (const Ref<Transform>& entry : players) {
    Transform* t = entry.get();
    if (!t) continue;
    listed |= t == self;
    const float d = Distance(t->position(), at);
    if (!nearest || d < nearestDistance) {
      nearest = t;
      nearestDistance = d;
    }
    if (d < afterSelfDistance) {
      nearestAfterSelf = t;
      afterSelfDistance = d;
    }
  }
  return listed ? nearest : nearestAfterSelf;
}
