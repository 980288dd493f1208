// The contact clock against the plain rule taken pair by pair: every pair's
// time, and the longest, to the bit, over crowded frames with players
// coming and going.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "match/ContactClock.h"

namespace {
using platform::Vector3;
using Standing = ContactClock::Standing;

constexpr float kDistance = 0.5f;
constexpr float kDt = 1.0f / 60;

// Every pair looked at, in list order.
struct EveryPair {
  size_t n;
  std::vector<float> spell;
  float longest = 0;
  explicit EveryPair(size_t players) : n(players), spell(players * players, 0.f) {}
  void Tick(const std::vector<Standing>& s, float dt) {
    for (size_t i = 0; i < n; ++i)
      for (size_t j = i + 1; j < n; ++j) {
        if (!s[i].present || !s[j].present) continue;
        const Vector3 d = s[i].at - s[j].at;
        float& t = spell[i * n + j];
        if (d.x * d.x + d.z * d.z < kDistance * kDistance) {
          t += dt;
          longest = std::max(longest, t);
        } else {
          t = 0;
        }
      }
  }
};

void ExpectSame(const ContactClock& clock, const EveryPair& every, float longest) {
  EXPECT_EQ(longest, every.longest);
  for (size_t i = 0; i < every.n; ++i)
    for (size_t j = i + 1; j < every.n; ++j) ASSERT_EQ(clock.Spell(i, j), every.spell[i * every.n + j]) << i << "," << j;
}

TEST(ContactClockTest, TimesEveryPairAsThePlainRuleDoes) {
  struct Crowd {
    const char* name;
    float patch;      // side of the square they wander in
    float absentOdds;  // per player and frame
    bool strays;      // some stand nowhere a distance can be taken
    bool meets;       // some pair does come into contact
  };
  const Crowd crowds[] = {
      {"spread over a pitch", 40, 0, false, false},
      {"packed on a small patch", 2, 0, false, true},
      {"packed, some leaving and coming back", 2, 0.1f, false, true},
      {"packed, some standing nowhere", 2, 0.05f, true, true},
  };
  for (const Crowd& c : crowds) {
    SCOPED_TRACE(c.name);
    constexpr size_t kPlayers = 20;
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(-c.patch / 2, c.patch / 2), step(-0.08f, 0.08f), odds(0, 1);
    std::vector<Standing> standing(kPlayers);
    for (Standing& s : standing) s = {true, {at(rng), 0, at(rng)}};
    ContactClock clock;
    clock.Resize(kPlayers, kDistance);
    EveryPair every(kPlayers);
    float longest = 0;
    for (int frame = 0; frame < 600; ++frame) {
      for (Standing& s : standing) {
        s.at += Vector3{step(rng), 0, step(rng)};
        s.present = odds(rng) >= c.absentOdds;
        if (c.strays && odds(rng) < 0.02f) s.at.x = std::numeric_limits<float>::quiet_NaN();
        else if (std::isnan(s.at.x)) s.at.x = at(rng);
      }
      clock.Tick(standing, kDt, longest);
      every.Tick(standing, kDt);
      ExpectSame(clock, every, longest);
      if (HasFatalFailure()) return;
    }
    EXPECT_EQ(every.longest > 0, c.meets);
  }
}

// Players level on x, apart on z only; the same x again after a swap of places.
TEST(ContactClockTest, PairsLevelOnXAreStillToldApartByZ) {
  std::vector<Standing> standing = {{true, {1, 0, 0}}, {true, {1, 0, 0.4f}}, {true, {1, 0, 5}}, {true, {0.6f, 0, 0.2f}}};
  ContactClock clock;
  clock.Resize(standing.size(), kDistance);
  EveryPair every(standing.size());
  float longest = 0;
  for (int frame = 0; frame < 3; ++frame) {
    std::swap(standing[0].at, standing[3].at);
    clock.Tick(standing, kDt, longest);
    every.Tick(standing, kDt);
    ExpectSame(clock, every, longest);
  }
  EXPECT_GT(clock.Spell(0, 1) + clock.Spell(1, 3), 0);
  EXPECT_EQ(clock.Spell(0, 2), 0);
}

TEST(ContactClockTest, ClearStartsEveryPairAgain) {
  std::vector<Standing> standing = {{true, {0, 0, 0}}, {true, {0.1f, 0, 0}}, {false, {0.2f, 0, 0}}};
  ContactClock clock;
  clock.Resize(standing.size(), kDistance);
  float longest = 0;
  clock.Tick(standing, kDt, longest);
  standing[2].present = true;
  clock.Tick(standing, kDt, longest);
  standing[0].present = false;  // its pairs keep their time while it is away
  clock.Tick(standing, kDt, longest);
  EXPECT_EQ(clock.Spell(0, 1), 2 * kDt);
  clock.Clear();
  for (size_t i = 0; i < standing.size(); ++i)
    for (size_t j = i + 1; j < standing.size(); ++j) EXPECT_EQ(clock.Spell(i, j), 0) << i << "," << j;
  standing[0].present = true;
  clock.Tick(standing, kDt, longest);
  EXPECT_EQ(clock.Spell(0, 1), kDt);
  EXPECT_EQ(longest, 2 * kDt);
}

}  // namespace
