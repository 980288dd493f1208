#pragma once
#include <cstddef>
#include <vector>

#include "platform/math/Math.h"

// How long each pair of field players has stood closer than a distance on
// the ground, frame after frame. A pair with one of the two absent keeps its
// time; a pair apart starts again from nothing.
// Only pairs near each other along x are measured: the players are kept in
// order of x (nearly sorted from one frame to the next), so a frame costs
// about one look per player rather than one per pair.
class ContactClock {
 public:
  struct Standing {
    bool present = false;
    platform::Vector3 at{0};
  };

  void Resize(size_t players, float distance);
  // Adds `dt` to every pair in contact in `standing` (one per player, in the
  // order Resize counted them), and raises `longest` to the longest time.
  void Tick(const std::vector<Standing>& standing, float dt, float& longest);
  void Clear();  // every pair's time back to nothing
  float Spell(size_t i, size_t j) const { return spell_[i < j ? i * n_ + j : j * n_ + i]; }

 private:
  size_t SortByX(const std::vector<Standing>& standing);  // how many can be measured

  size_t n_ = 0;
  float distance_ = 0;
  std::vector<float> spell_;        // per pair i * n + j, i < j
  std::vector<unsigned char> now_;  // per pair: in contact this frame
  std::vector<size_t> live_;        // the pairs whose time may be above nothing
  std::vector<size_t> contacts_;    // this frame's pairs in contact
  std::vector<size_t> order_;       // every player, the measurable ones first by x; kept between frames
  std::vector<float> x_;            // per player, this frame's x; past every x when not measurable
};
