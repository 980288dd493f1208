// Field players pushed apart after everybody has moved, clusters included.
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

#include "GameRuntime.h"
#include "match/GameManager.h"
#include "platform/core/GameObject.h"
#include "players/FieldSeparation.h"

namespace {
using platform::Vector3;

class FieldSeparationTest : public gametest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GameManager& gm = GameManager::SharedObject();
    gm.IsGameReady = true;
    gm.OpponentMadeFoul = gm.PlayerMadeFoul = false;
  }
  // Both sides' tags, so every kind of field player takes part.
  void Place(const std::vector<Vector3>& at) {
    static const char* const kTags[] = {"Player", "AIDefender", "AIMidfiielder", "AIStriker"};
    for (size_t i = 0; i < at.size(); ++i) {
      platform::GameObject* go = platform::CreateObject("Field");
      go->tag = kTags[i % 4];
      go->transform()->setPosition(at[i]);
      players.push_back(go->transform());
    }
    platform::CreateObject("Pitch")->AddComponent<FieldSeparation>();
  }
  float ClosestGap() const {
    float closest = 1e9f;
    for (size_t i = 0; i < players.size(); ++i)
      for (size_t j = i + 1; j < players.size(); ++j) {
        const Vector3 d = players[i]->position() - players[j]->position();
        closest = std::fmin(closest, std::sqrt(d.x * d.x + d.z * d.z));
      }
    return closest;
  }

  void ExpectPushedAsByAllPairs(const std::vector<Vector3>& at, size_t leftOut = SIZE_MAX) const;

  std::vector<platform::Transform*> players;
};

struct Cluster {
  const char* name;
  std::vector<Vector3> at;
};

// One push apart can close another gap (the middle one of three in a line is
// pushed back into its other neighbour): after one frame no two are nearer
// than half a unit, however they stood.
TEST_F(FieldSeparationTest, NoTwoStayNearerThanHalfAUnitAfterOneFrame) {
  const Cluster cases[] = {
      {"two on one spot", {{5, 0, 5}, {5, 0, 5}}},
      {"three in a line", {{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0, 0}}},
      {"three running side by side", {{21.6f, 0, -14.92f}, {22.1f, 0, -15.04f}, {21.14f, 0, -14.87f}}},
      {"a triangle", {{0, 0, 0}, {0.3f, 0, 0}, {0.15f, 0, 0.25f}}},
      {"four in a square", {{0, 0, 0}, {0.2f, 0, 0}, {0, 0, 0.2f}, {0.2f, 0, 0.2f}}},
      {"five in a line", {{0, 0, 0}, {0.25f, 0, 0}, {0.5f, 0, 0}, {0.75f, 0, 0}, {1, 0, 0}}},
  };
  for (const Cluster& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Place(c.at);
    Frames();
    EXPECT_GE(ClosestGap(), 0.5f);
    players.clear();
    TearDown();
  }
}

// Set pieces place their players themselves.
TEST_F(FieldSeparationTest, AStopOfPlayLeavesThemWhereTheyStand) {
  GameManager::SharedObject().IsGameReady = false;
  Place({{0, 0, 0}, {0.3f, 0, 0}});
  Frames();
  EXPECT_NEAR(ClosestGap(), 0.3f, 1e-5f);
}

// Every pair gone over pass after pass, each pair read afresh: the pushes
// the separation must make, in the same order, to the last bit.
std::vector<Vector3> SeparatedByAllPairs(std::vector<Vector3> at) {
  const float k = FieldSeparation::kMinDistance;
  for (int pass = 0; pass < FieldSeparation::kPasses; ++pass) {
    bool moved = false;
    for (size_t i = 0; i < at.size(); ++i)
      for (size_t j = i + 1; j < at.size(); ++j) {
        Vector3 d{at[i].x - at[j].x, 0, at[i].z - at[j].z};
        const float gap = std::sqrt(d.x * d.x + d.z * d.z);
        if (gap >= k) continue;
        d = gap > 1e-4f ? d / gap : Vector3(1, 0, 0);
        const float overlap = k - gap;
        at[i] = at[i] + d * (overlap * 0.5f);
        at[j] = at[j] - d * (overlap * (1 - 0.5f));
        moved = true;
      }
    if (!moved) break;
  }
  return at;
}

// Where the placed ones stand after a frame against going over every pair,
// in the order the separation lists them (tag by tag, as Place tags them in
// turn). `leftOut` stands at no number: it is near nobody, so it is left
// out of the pairs.
void FieldSeparationTest::ExpectPushedAsByAllPairs(const std::vector<Vector3>& at, size_t leftOut) const {
  std::vector<size_t> order;
  for (size_t tag = 0; tag < 4; ++tag)
    for (size_t i = tag; i < at.size(); i += 4)
      if (i != leftOut) order.push_back(i);
  std::vector<Vector3> listed;
  for (size_t i : order) listed.push_back(at[i]);
  const std::vector<Vector3> expected = SeparatedByAllPairs(listed);
  for (size_t k = 0; k < order.size(); ++k) {
    EXPECT_EQ(players[order[k]]->position().x, expected[k].x) << order[k];
    EXPECT_EQ(players[order[k]]->position().z, expected[k].z) << order[k];
  }
}

// One hung under another is carried when that one is pushed: where it lands
// counts in the same frame, here on top of a third that stood clear of it.
TEST_F(FieldSeparationTest, OneCarriedByAPushedOneIsSeenWhereItLands) {
  Place({{0, 0, 0}, {0.2f, 0, 0}, {4.45f, 0, 0}});
  platform::GameObject* carried = platform::CreateObject("Carried");
  carried->tag = "AIStriker";
  carried->transform()->setParent(players[0], false);
  carried->transform()->setLocalPosition({5, 0, 0});
  players.push_back(carried->transform());
  Frames();
  EXPECT_GE(ClosestGap(), 0.5f);
  EXPECT_NE(players[2]->position().x, 4.45f);  // the third was pushed too
}

// Crowds on a small patch, so that pushes chain and passes repeat.
TEST_F(FieldSeparationTest, MakesTheSamePushesAsGoingOverEveryPair) {
  std::mt19937 rng(27);
  for (int crowd = 0; crowd < 40; ++crowd) {
    SCOPED_TRACE(crowd);
    SetUp();
    const float patch = 0.5f + 0.1f * static_cast<float>(crowd % 20);
    std::uniform_real_distribution<float> spot(-patch, patch);
    std::vector<Vector3> at;
    for (int i = 0; i < 20; ++i) at.push_back({spot(rng), 0, spot(rng)});
    Place(at);
    Frames();
    ExpectPushedAsByAllPairs(at);
    players.clear();
    TearDown();
  }
}

// The crowd shapes a look-up by place could get wrong: spread along the
// pitch (only neighbours along x are measured), across it (everybody is a
// neighbour along x), all on one x (ties in the x order), more players than
// one bit each can hold (the long way round), and one that stands at no
// number (near nobody, and out of the x order's way).
struct Crowd {
  const char* name;
  int players;
  float length, width;  // the patch they stand on, along x and along z
  bool oneAtNoNumber;
};

TEST_F(FieldSeparationTest, CrowdsOfEveryShapeGetTheSamePushesAsGoingOverEveryPair) {
  const Crowd crowds[] = {
      {"along the pitch", 20, 6, 0.6f, false},
      {"across the pitch", 20, 0.6f, 6, false},
      {"all on one x", 12, 0, 3, false},
      {"more than a mask holds", 70, 3, 3, false},
      {"one at no number", 20, 1.5f, 1.5f, true},
  };
  std::mt19937 rng(5);
  for (const Crowd& c : crowds)
    for (int run = 0; run < 5; ++run) {
      SCOPED_TRACE(testing::Message() << c.name << " " << run);
      SetUp();
      std::uniform_real_distribution<float> x(0, c.length), z(0, c.width);
      std::vector<Vector3> at;
      for (int i = 0; i < c.players; ++i) at.push_back({x(rng), 0, z(rng)});
      const size_t odd = 7;
      if (c.oneAtNoNumber) at[odd].x = std::numeric_limits<float>::quiet_NaN();
      Place(at);
      Frames();
      ExpectPushedAsByAllPairs(at, c.oneAtNoNumber ? odd : at.size());
      if (c.oneAtNoNumber) { EXPECT_TRUE(std::isnan(players[odd]->position().x)); }
      players.clear();
      TearDown();
    }
}

}  // namespace
