#include "players/ControllableElection.h"

using namespace platform;

Transform* NearestToBall(Transform* self, Transform* ball, const std::vector<Ref<Transform>>& players) {
  const Vector3 at = ball->position();
  Transform* nearest = nullptr;
  float nearestDistance = 0;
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
  }
  if (listed) return nearest;
  // Not listed (tagged later), which is rare: it stands first in line, and
  // only a nearer listed one wins.
  Transform* nearestAfterSelf = self;
  float afterSelfDistance = Distance(self->position(), at);
  for (const Ref<Transform>& entry : players) {
    Transform* t = entry.get();
    if (!t) continue;
    const float d = Distance(t->position(), at);
    if (d < afterSelfDistance) {
      nearestAfterSelf = t;
      afterSelfDistance = d;
    }
  }
  return nearestAfterSelf;
}
