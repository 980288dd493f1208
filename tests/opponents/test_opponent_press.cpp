// The press cycle: a chaser contains a held ball, presses after pressStart
// seconds of chasing in its zone and lets go after pressStop more.
#include <gtest/gtest.h>

#include "OpponentFixture.h"

namespace {
using platform::Transform;
using platform::Vector3;

constexpr float kStep = 0.25f;  // exact in binary: the timer sums without drift

struct PressCase {
  Line line;
  float ballX;
  int callsToStart;  // chase calls until pressing starts
  int callsToStop;   // further calls until it stops
  float containBehind;
};

class PressCycle : public OpponentFixture, public ::testing::WithParamInterface<PressCase> {
 protected:
  // One chase call per frame of kStep, with the component's own step off.
  void Chase(OpponentFieldPlayer* p) {
    platform::Runtime::Get().Frame(kStep);
    p->transform()->setPosition(start);
    p->MoveTowardsTheBall();
  }
  Vector3 start{};
};

TEST_P(PressCycle, StartsAndStopsOnTime) {
  const PressCase& c = GetParam();
  start = {c.ballX + 20, 0, 3};
  Transform* holder = AddHuman({c.ballX - 0.5f, 0, 0});
  holder->setEulerAngles({0, 90, 0});
  OpponentFieldPlayer* p = Add(c.line, start);
  p->moveSpeed = 0;
  Frames();
  p->setEnabled(false);
  PlaceBall({c.ballX, 0.11f, 0});
  ball->ownerPlayer = holder;
  const Vector3 contain{c.ballX + c.containBehind, 0, 0};

  int calls = 0;
  do {
    Chase(p);
    ++calls;
    if (!p->Attack) ExpectNear(p->targetPosition, contain);
  } while (!p->Attack && calls < 100);
  EXPECT_EQ(calls, c.callsToStart);
  ExpectNear(p->targetPosition, {c.ballX, 0, 0});

  calls = 0;
  do {
    Chase(p);
    ++calls;
    if (p->Attack) ExpectNear(p->targetPosition, {c.ballX, 0, 0});
  } while (p->Attack && calls < 100);
  EXPECT_EQ(calls, c.callsToStop);
  ExpectNear(p->targetPosition, contain);
  EXPECT_EQ(p->AttackTime, 0);
}

// Defenders press after more than 4 s and stop after more than 5, 5 units
// goal-side; midfielders and strikers after 3 and 4, 10 units goal-side.
INSTANTIATE_TEST_SUITE_P(Lines, PressCycle,
                         ::testing::Values(PressCase{Line::Defender, 40, 17, 21, 5},
                                           PressCase{Line::Midfielder, 0, 13, 17, 10},
                                           PressCase{Line::Striker, -20, 13, 17, 10}),
                         [](const auto& info) { return std::string(LineName(info.param.line)); });

TEST_F(OpponentFixture, PressTimerStandsOutsideTheZoneAndKeepsItsCount) {
  OpponentFieldPlayer* p = Add(Line::Defender, {60, 0, 0});
  p->moveSpeed = 0;
  Frames();
  p->setEnabled(false);
  PlaceBall({40, 0.11f, 0});
  p->MoveTowardsTheBall();
  const float inZone = p->AttackTime;
  EXPECT_GT(inZone, 0);
  PlaceBall({20, 0.11f, 0});
  for (int i = 0; i < 10; ++i) {
    Frames();
    p->MoveTowardsTheBall();
  }
  EXPECT_EQ(p->AttackTime, inZone);
  ExpectNear(p->targetPosition, {60, 0, 0});
}

}  // namespace
