#include "players/FieldSeparation.h"

#include <algorithm>
#include <bit>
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
  spots_.reserve(players_.size());
  xs_.reserve(players_.size());
  zs_.reserve(players_.size());
  near_.reserve(players_.size());
  byX_.reserve(players_.size());
}

void FieldSeparation::Gather() {
  // Room for every listed one, cut to those that play: written in place.
  const size_t listed = players_.size();
  spots_.resize(listed);
  xs_.resize(listed);
  zs_.resize(listed);
  size_t n = 0;
  allRoots_ = true;
  for (const Ref<Transform>& entry : players_)
    if (Transform* t = entry.get(); t && t->gameObject()->activeInHierarchy()) {
      const Vector3 at = t->position();
      spots_[n] = {t, at, -1};
      xs_[n] = at.x;
      zs_[n] = at.z;
      allRoots_ &= t->parent() == nullptr;
      ++n;
    }
  spots_.resize(n);
  xs_.resize(n);
  zs_.resize(n);
}

void FieldSeparation::ReadBack(size_t k, int pass) {
  Spot& s = spots_[k];
  const Vector3 now = s.t->position();
  if (now != s.at) MarkPushed(k, pass);
  s.at = now;
  xs_[k] = now.x;
  zs_[k] = now.z;
}

bool FieldSeparation::AnyNearInRow(size_t i, size_t from, float squaredLimit) const {
  // No early way out: the whole row in one go runs several pairs at a time.
  const float ax = xs_[i], az = zs_[i];
  int near = 0;
  for (size_t k = from; k < xs_.size(); ++k) {
    const float dx = ax - xs_[k], dz = az - zs_[k];
    near |= dx * dx + dz * dz <= squaredLimit;
  }
  return near != 0;
}

namespace {
// NaN last: it is near nobody, and kept out of the way of the sweep's stop.
bool Before(float a, float b) { return a < b || (std::isnan(b) && !std::isnan(a)); }
}  // namespace

void FieldSeparation::FindNear() {
  const size_t n = spots_.size();
  const float reach = kReach;
  near_.assign(n, 0);
  rows_ = 0;
  if (byX_.size() != n) {
    byX_.resize(n);
    for (size_t k = 0; k < n; ++k) byX_[k] = static_cast<std::uint32_t>(k);
  }
  // Players move little in a frame: an insertion sort has next to nothing to do.
  for (size_t s = 1; s < n; ++s) {
    const std::uint32_t k = byX_[s];
    size_t t = s;
    for (; t > 0 && Before(xs_[k], xs_[byX_[t - 1]]); --t) byX_[t] = byX_[t - 1];
    byX_[t] = k;
  }
  // Farther along x than the reach is farther than the reach: the row stops
  // there (a square adds nothing that could bring a sum under it).
  for (size_t s = 0; s < n; ++s) {
    const size_t a = byX_[s];
    for (size_t t = s + 1; t < n; ++t) {
      const size_t b = byX_[t];
      const float dx = xs_[b] - xs_[a];
      if (dx * dx > reach) break;
      if (!WithinReach(a, b, reach)) continue;
      near_[a] |= std::uint64_t{1} << b;
      near_[b] |= std::uint64_t{1} << a;
      rows_ |= std::uint64_t{1} << std::min(a, b);
    }
  }
}

void FieldSeparation::RefindNear(size_t k) {
  const std::uint64_t bit = std::uint64_t{1} << k;
  std::uint64_t mine = 0;
  for (size_t m = 0; m < near_.size(); ++m) {
    if (m == k) continue;
    if (WithinReach(k, m, kReach)) {
      mine |= std::uint64_t{1} << m;
      near_[m] |= bit;
      rows_ |= std::uint64_t{1} << std::min(k, m);
    } else {
      near_[m] &= ~bit;
    }
  }
  near_[k] = mine;
}

bool FieldSeparation::NextNearPair(int pass, float squaredLimit, size_t& i, size_t& j) const {
  const size_t n = spots_.size();
  // After the first pass a pair neither of which has been pushed since the
  // pass before stands as it stood when last found apart.
  const int since = pass - 1;
  if (masked_) {
    // Straight to the rows with anybody within reach after their own spot.
    for (std::uint64_t rows = i < n ? rows_ >> i << i : 0; rows; rows &= rows - 1) {
      if (const size_t r = static_cast<size_t>(std::countr_zero(rows)); r != i) {
        i = r;
        j = i + 1;
      }
      const Spot& a = spots_[i];
      std::uint64_t m = j < n ? near_[i] >> j << j : 0;
      if (pass > 0 && a.movedInPass < since) m &= lately_;  // only the ones pushed lately can have come near it
      for (; m; m &= m - 1) {
        const size_t k = static_cast<size_t>(std::countr_zero(m));
        const Spot& b = spots_[k];
        const float dx = a.at.x - b.at.x, dz = a.at.z - b.at.z;
        if (dx * dx + dz * dz <= squaredLimit) {
          j = k;
          return true;
        }
      }
    }
    return false;
  }
  for (; i < n; ++i, j = i + 1) {
    const Spot& a = spots_[i];
    const bool aStill = pass > 0 && a.movedInPass < since;
    // A margin over the limit: the row check only rules rows out.
    if (!aStill && !AnyNearInRow(i, j, squaredLimit * 1.001f)) continue;
    for (; j < n; ++j) {
      const Spot& b = spots_[j];
      if (aStill && b.movedInPass < since) continue;
      const float dx = a.at.x - b.at.x, dz = a.at.z - b.at.z;
      if (dx * dx + dz * dz <= squaredLimit) return true;
    }
  }
  return false;
}

void FieldSeparation::MarkPushed(size_t k, int pass) {
  spots_[k].movedInPass = pass;
  if (k < kMaskRoom) {
    lately_ |= std::uint64_t{1} << k;
    pushedThisPass_ |= std::uint64_t{1} << k;
  }
}

void FieldSeparation::LateUpdate() {
  const GameManager& gm = GameManager::SharedObject();
  if (!gm.IsGameReady || throwins::FoulPending()) return;
  const BallScript* ball = FindObjectOfType<BallScript>();
  const Transform* carrier = ball ? ball->ownerPlayer.get() : nullptr;
  Gather();
  masked_ = spots_.size() <= kMaskRoom;
  if (masked_) FindNear();
  pushedLastPass_ = 0;
  // One push can close another gap in a cluster of three or more, so the
  // pairs are gone over again until none overlaps (or the passes run out).
  for (int pass = 0; pass < kPasses; ++pass) {
    bool moved = false;
    // Pushed in the pass before (this pass adds its own as they come).
    lately_ = pushedLastPass_;
    pushedThisPass_ = 0;
    // Only near pairs are looked at closely; the walk goes on from the pair
    // just done, over positions as the pushes so far left them.
    for (size_t i = 0, j = 1; NextNearPair(pass, kSurelyApart, i, j); ++j) {
      Vector3 pa = spots_[i].at, pb = spots_[j].at;
      Vector3 d{pa.x - pb.x, 0, pa.z - pb.z};
      const float gap = std::sqrt(d.x * d.x + d.z * d.z);
      if (gap >= kMinDistance) continue;
      Transform* a = spots_[i].t;
      Transform* b = spots_[j].t;
      // Exactly on top of each other: apart along x, the same way every run.
      d = gap > 1e-4f ? d / gap : Vector3(1, 0, 0);
      const float overlap = kMinDistance - gap;
      const float shareA = a == carrier ? kCarrierShare : b == carrier ? 1 - kCarrierShare : 0.5f;
      a->setPosition(pa + d * (overlap * shareA));
      b->setPosition(pb - d * (overlap * (1 - shareA)));
      // Read back what the transforms hold now (a parent's move carries its
      // children). With every one a root, only the two pushed can have moved.
      MarkPushed(i, pass);
      MarkPushed(j, pass);
      if (allRoots_) {
        ReadBack(i, pass);
        ReadBack(j, pass);
        if (masked_) {
          RefindNear(i);
          RefindNear(j);
        }
      } else {
        for (size_t k = 0; k < spots_.size(); ++k) ReadBack(k, pass);
        if (masked_) FindNear();
      }
      moved = true;
    }
    pushedLastPass_ = pushedThisPass_;
    if (!moved) return;
  }
}
