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

  std::vector<platform::Ref<platform::Transform>> players_;
  std::vector<Spot> spots_;  // this frame's; sized once, so a frame allocates nothing
  std::vector<float> xs_, zs_;  // spots_' ground coordinates side by side, for the row check
  bool allRoots_ = true;         // no spot hangs under another object this frame
  // The spots pushed in this pass or the one before, one bit each, while
  // they fit in it (more players go the long way round).
  static constexpr size_t kMaskRoom = 64;
  std::uint64_t lately_ = 0;
  void MarkPushed(size_t k, int pass);
};
