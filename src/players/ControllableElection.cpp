#include "players/ControllableElection.h"

using namespace platform;

Transform* NearestToBall(Transform* self, Transform* ball, const ElectionMemo::List& players, ElectionMemo& memo) {
  if (Transform* known; memo.recall(self, ball, players, known)) return known;
  const Vector3 at = ball->position();
  Transform* best = nullptr;
  float bestDistance = 0;
  bool listed = false;
  for (const Ref<Transform>& entry : players) listed |= entry.get() == self;
  if (!listed) {
    best = self;
    bestDistance = Distance(self->position(), at);
  }
  for (const Ref<Transform>& entry : players) {
    Transform* t = entry.get();
    if (!t) continue;
    float d = Distance(t->position(), at);
    if (!best || d < bestDistance) {
      best = t;
      bestDistance = d;
    }
  }
  memo.remember(self, ball, players, best);
  return best;
}
