#include "players/ControllableElection.h"

#include <cmath>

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

namespace {
// A distance that is no number: the whole election decides (rare, kept out
// of the quick walk below).
[[gnu::cold, gnu::noinline]] bool WinsTheWholeElection(Transform* self, Transform* ball,
                                                       const std::vector<Ref<Transform>>& players) {
  return NearestToBall(self, ball, players) == self;
}
}  // namespace

bool IsNearestToBall(Transform* self, Transform* ball, const std::vector<Ref<Transform>>& players,
                     size_t& lastNearer) {
  const Vector3 at = ball->position();
  const float own = Distance(self->position(), at);
  // One strictly nearer wins over this player wherever it is listed (see
  // below), so the last one that did settles it at once when it still is.
  if (lastNearer < players.size())
    if (Transform* t = players[lastNearer].get(); t && t != self && Distance(t->position(), at) < own) return false;
  // The walk keeps the nearest so far and takes a later one only when it is
  // strictly nearer. So one nearer wins over this player wherever it is
  // listed, and one as near wins only when listed before it (an unlisted
  // player stands first). A distance that is no number breaks that reading:
  // then the whole election is held.
  bool before = true, tieBefore = false;
  for (size_t k = 0; k < players.size(); ++k) {
    Transform* t = players[k].get();
    if (!t) continue;
    if (t == self) {
      if (before && tieBefore) return false;
      before = false;
      continue;
    }
    const float d = Distance(t->position(), at);
    if (std::isnan(d) || std::isnan(own)) return WinsTheWholeElection(self, ball, players);
    if (d < own) {
      lastNearer = k;
      return false;
    }
    tieBefore |= before && d == own;
  }
  return true;
}
