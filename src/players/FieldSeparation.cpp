#include "players/FieldSeparation.h"

#include <cmath>

#include "match/BallScript.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "throwins/HandOver.h"

using namespace platform;

REGISTER_COMPONENT(FieldSeparation) {}

namespace {
constexpr const char* kFieldTags[] = {"Player", "AIDefender", "AIMidfiielder", "AIStriker"};
}

void FieldSeparation::Start() {
  for (const char* tag : kFieldTags)
    for (GameObject* go : FindAllWithTag(tag)) players_.push_back(go->transform());
}

void FieldSeparation::LateUpdate() {
  const GameManager& gm = GameManager::SharedObject();
  if (!gm.IsGameReady || throwins::FoulPending()) return;
  const BallScript* ball = FindObjectOfType<BallScript>();
  const Transform* carrier = ball ? ball->ownerPlayer.get() : nullptr;
  // One push can close another gap in a cluster of three or more, so the
  // pairs are gone over again until none overlaps (or the passes run out).
  const size_t n = players_.size();
  for (int pass = 0; pass < kPasses; ++pass) {
    bool moved = false;
    for (size_t i = 0; i < n; ++i) {
      Transform* a = players_[i].get();
      if (!a || !a->gameObject()->activeInHierarchy()) continue;
      for (size_t j = i + 1; j < n; ++j) {
        Transform* b = players_[j].get();
        if (!b || !b->gameObject()->activeInHierarchy()) continue;
        Vector3 pa = a->position(), pb = b->position();
        Vector3 d{pa.x - pb.x, 0, pa.z - pb.z};
        const float gap = std::sqrt(d.x * d.x + d.z * d.z);
        if (gap >= kMinDistance) continue;
        // Exactly on top of each other: apart along x, the same way every run.
        d = gap > 1e-4f ? d / gap : Vector3(1, 0, 0);
        const float overlap = kMinDistance - gap;
        const float shareA = a == carrier ? kCarrierShare : b == carrier ? 1 - kCarrierShare : 0.5f;
        a->setPosition(pa + d * (overlap * shareA));
        b->setPosition(pb - d * (overlap * (1 - shareA)));
        moved = true;
      }
    }
    if (!moved) return;
  }
}
