#include "match/ContactClock.h"

#include <algorithm>
#include <cmath>
#include <limits>

void ContactClock::Resize(size_t players, float distance) {
  n_ = players;
  distance_ = distance;
  spell_.assign(n_ * n_, 0.f);
  now_.assign(n_ * n_, 0);
  live_.clear();
  live_.reserve(n_ * n_);
  contacts_.clear();
  contacts_.reserve(n_ * n_);
  order_.resize(n_);
  for (size_t k = 0; k < n_; ++k) order_[k] = k;
  x_.assign(n_, 0.f);
}

void ContactClock::Clear() {
  for (size_t p : live_) spell_[p] = 0;
  live_.clear();
}

size_t ContactClock::SortByX(const std::vector<Standing>& standing) {
  // A player absent, or somewhere no distance can be taken, is never in
  // contact: it goes to the back, behind every x.
  size_t measurable = 0;
  for (size_t k = 0; k < n_; ++k) {
    const Standing& s = standing[k];
    const bool counts = s.present && std::isfinite(s.at.x) && std::isfinite(s.at.z);
    x_[k] = counts ? s.at.x : std::numeric_limits<float>::infinity();
    measurable += counts;
  }
  // Last frame's order is nearly this one's: each moves a place or two at most.
  for (size_t a = 1; a < n_; ++a) {
    const size_t k = order_[a];
    const float x = x_[k];
    size_t b = a;
    for (; b > 0 && x_[order_[b - 1]] > x; --b) order_[b] = order_[b - 1];
    order_[b] = k;
  }
  return measurable;
}

void ContactClock::Tick(const std::vector<Standing>& standing, float dt, float& longest) {
  const size_t measurable = SortByX(standing);
  const float squaredLimit = distance_ * distance_;
  contacts_.clear();
  for (size_t a = 0; a < measurable; ++a) {
    const float x = x_[order_[a]];
    // Farther along x than the distance: every later one is farther still.
    for (size_t b = a + 1; b < measurable && x_[order_[b]] - x < distance_; ++b) {
      const size_t i = std::min(order_[a], order_[b]), j = std::max(order_[a], order_[b]);
      const platform::Vector3 d = standing[i].at - standing[j].at;
      if (d.x * d.x + d.z * d.z < squaredLimit) contacts_.push_back(i * n_ + j);
    }
  }
  for (size_t p : contacts_) {
    spell_[p] += dt;
    longest = std::max(longest, spell_[p]);
    now_[p] = 1;
  }
  // A pair timed before and apart now starts again, unless one of the two is absent.
  size_t kept = 0;
  for (size_t p : live_) {
    if (now_[p]) continue;  // timed above, and listed again below
    if (standing[p / n_].present && standing[p % n_].present) spell_[p] = 0;
    else live_[kept++] = p;
  }
  live_.resize(kept);
  for (size_t p : contacts_) {
    live_.push_back(p);
    now_[p] = 0;
  }
}
