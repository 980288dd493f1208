// Who of a line goes for the ball, and when the chaser runs at all.
#include <gtest/gtest.h>

#include <array>

#include "OpponentFixture.h"

namespace {
using platform::Transform;
using platform::Vector3;

struct ElectionCase {
  const char* name;
  std::array<float, 3> distances;  // of the three line-mates to the ball, in scene order
  int chaser;                      // index everyone elects
};

class Election : public OpponentFixture, public ::testing::WithParamInterface<ElectionCase> {};

// A later line-mate takes over unless it is at least 1 unit farther than the
// candidate so far; each player starts from itself and all agree.
TEST_P(Election, OneUnitRule) {
  const ElectionCase& c = GetParam();
  std::array<OpponentFieldPlayer*, 3> players{};
  for (int i = 0; i < 3; ++i) players[i] = Add(Line::Defender, {40 + c.distances[i], 0, 4.0f * i});
  Frames();
  PlaceBall({40, 0.11f, 0});
  for (int i = 0; i < 3; ++i) {
    // Straight-line distances from the ball: put each player back on its circle.
    Vector3 dir = platform::Normalized(Vector3(c.distances[i], -0.11f, 4.0f * i));
    players[i]->transform()->setPosition(BallPosition() + dir * c.distances[i]);
  }
  for (int i = 0; i < 3; ++i) EXPECT_EQ(players[i]->ControllablePlayer(), players[c.chaser]->transform()) << i;
}

INSTANTIATE_TEST_SUITE_P(Defenders, Election,
                         ::testing::Values(ElectionCase{"LaterWithinOneTakesOver", {5, 5.5f, 9}, 1},
                                           ElectionCase{"ExactlyOneFartherDoesNot", {5, 6, 9}, 0},
                                           ElectionCase{"LastOfAChain", {5, 5.9f, 6.8f}, 2},
                                           ElectionCase{"NearestFirstKeeps", {2, 8, 9}, 0},
                                           ElectionCase{"NearestLast", {9, 8, 2}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentFixture, TheHolderIsItsOwnChaserWhoeverIsNearer) {
  OpponentFieldPlayer* near = Add(Line::Defender, {41, 0, 0});
  OpponentFieldPlayer* holder = Add(Line::Defender, {50, 0, 0});
  Frames();
  PlaceBall({40, 0.11f, 0});
  GiveBall(holder);
  EXPECT_EQ(holder->ControllablePlayer(), holder->transform());
  EXPECT_EQ(near->ControllablePlayer(), near->transform());
}

enum class Holder { Nobody, SameName, Human };

struct ChaseCase {
  const char* name;
  Line line;
  Holder holder;
  float distance;      // from the chaser to the ball, along -x
  bool waitingForPass;
  bool chases;
};

class ChaseGate : public OpponentFixture, public ::testing::WithParamInterface<ChaseCase> {};

TEST_P(ChaseGate, DecidesWhetherTheChaserRuns) {
  const ChaseCase& c = GetParam();
  const Vector3 ballAt{c.line == Line::Defender ? 35.0f : -10.0f, 0.11f, 0};
  const Vector3 start{ballAt.x + c.distance, 0, 0};
  // The holder stands on the ball's far side from the chaser.
  Transform* holder = AddHuman(ballAt + Vector3(-0.5f, -0.11f, 0), c.holder == Holder::SameName ? kTeamName : "Human");
  holder->setEulerAngles({0, 90, 0});  // facing +x: it carries the ball at ballAt
  OpponentFieldPlayer* p = Add(c.line, start, 90);
  At(5);
  Frames();
  p->transform()->setPosition(start);
  PlaceBall(ballAt);
  if (c.holder != Holder::Nobody) ball->ownerPlayer = holder;
  if (c.waitingForPass) p->WaitForPass();
  Frames();
  const bool moved = platform::Distance(Position(p), start) > 1e-3f;
  EXPECT_EQ(moved, c.chases);
  EXPECT_EQ(p->isMoving, c.chases);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, ChaseGate,
    ::testing::Values(
        ChaseCase{"DefenderFreeBall", Line::Defender, Holder::Nobody, 10, false, true},
        ChaseCase{"DefenderHeldWithin50", Line::Defender, Holder::Human, 49.5f, false, true},
        ChaseCase{"DefenderHeldAt50", Line::Defender, Holder::Human, 50.5f, false, false},
        ChaseCase{"DefenderHasNoTeamTest", Line::Defender, Holder::SameName, 10, false, true},
        ChaseCase{"DefenderWaitingWithin60", Line::Defender, Holder::Nobody, 59, true, true},
        ChaseCase{"DefenderWaitingBeyond60", Line::Defender, Holder::Nobody, 61, true, false},
        ChaseCase{"MidfielderFreeBall", Line::Midfielder, Holder::Nobody, 10, false, true},
        ChaseCase{"MidfielderHumanHolderAnyDistance", Line::Midfielder, Holder::Human, 80, false, true},
        ChaseCase{"MidfielderStandsWhileTeamHolds", Line::Midfielder, Holder::SameName, 10, false, false},
        ChaseCase{"MidfielderWaitingWithin5", Line::Midfielder, Holder::Nobody, 4.5f, true, true},
        ChaseCase{"MidfielderWaitingBeyond5", Line::Midfielder, Holder::Nobody, 6, true, false},
        ChaseCase{"StrikerStandsWhileTeamHolds", Line::Striker, Holder::SameName, 10, false, false},
        ChaseCase{"StrikerHumanHolder", Line::Striker, Holder::Human, 15, false, true},
        ChaseCase{"StrikerWaitingBeyond5", Line::Striker, Holder::Nobody, 6, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
