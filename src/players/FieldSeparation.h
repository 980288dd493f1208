#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

// Field players of both sides never stand inside each other in open play:
// after everybody has moved, any two whose centres are nearer than
// kMinDistance are pushed apart along the line between them, each by half,
// pass after pass until no pair overlaps.
// A ball carrier is pushed least, so chasers still reach the ball in front
// of him. Set pieces place their players themselves and are left alone.
class FieldSeparation final : public platform::Component {
 public:
  static constexpr float kMinDistance = 0.52f;  // a little over half a unit, float error included
  static constexpr float kCarrierShare = 0.2f;  // of the overlap the ball carrier takes
  static constexpr int kPasses = 8;             // over all pairs at most: enough for five in a row
  // Nearer than this squared is worth the root; anything farther is surely
  // apart (its root is above kMinDistance), so most pairs cost a multiply.
  static constexpr float kSurelyApart = kMinDistance * kMinDistance * 1.01f;
  // The row check's reach: a margin over that, as it only rules rows out.
  static constexpr float kReach = kSurelyApart * 1.001f;

  void Start() override;
  void LateUpdate() override;

 private:
  struct Spot {
    platform::Transform* t;
    platform::Vector3 at;
    int movedInPass;  // the last pass that pushed it, -1 for none yet
  };
  void Gather();  // the active players and where they stand, in list order
  void ReadBack(size_t k, int pass);  // where spot k stands now, marked pushed if it moved
  // From pair (i, j) itself on, in list order (j after i), to the next pair
  // worth a closer look in `pass`: its squared ground distance at most
  // `squaredLimit`, and after the first pass one of the two pushed since the
  // pass before. False when none is left.
  bool NextNearPair(int pass, float squaredLimit, size_t& i, size_t& j) const;
  // Whether any pair (i, k), k from `from` on, is within `squaredLimit`.
  bool AnyNearInRow(size_t i, size_t from, float squaredLimit) const;
  // Spots a and b within `reach` of each other, the row check's way.
  bool WithinReach(size_t a, size_t b, float reach) const {
    const float dx = xs_[a] - xs_[b], dz = zs_[a] - zs_[b];
    return dx * dx + dz * dz <= reach;
  }
  // near_ afresh: a sweep along x over the spots in x order, so only
  // neighbours along the pitch are measured.
  void FindNear();
  // Spot k's bits in near_, and its bit in everybody's, after it moved.
  void RefindNear(size_t k);

  std::vector<platform::Ref<platform::Transform>> players_;
  std::vector<Spot> spots_;  // this frame's; sized once, so a frame allocates nothing
  std::vector<float> xs_, zs_;  // spots_' ground coordinates side by side, for the row check
  bool allRoots_ = true;         // no spot hangs under another object this frame
  // The spots pushed in this pass or the one before, one bit each, while
  // they fit in it (more players go the long way round).
  static constexpr size_t kMaskRoom = 64;
  std::uint64_t lately_ = 0;
  std::uint64_t pushedThisPass_ = 0, pushedLastPass_ = 0;  // while they fit
  void MarkPushed(size_t k, int pass);
  // While the spots fit in a mask: per spot, the others within the row
  // check's reach as they stand now, one bit each. Kept true through the
  // pushes, so a row is ruled out without measuring it again.
  bool masked_ = false;
  std::vector<std::uint64_t> near_;
  // At least the spots with one of their near_ bits after their own (a row
  // found near once stays in until the next frame: a look too many costs little).
  std::uint64_t rows_ = 0;
  std::vector<std::uint32_t> byX_;  // spot indices by x; last frame's order is nearly this one's
};
