// How far the human thrower may turn on each touchline, and that the near
// line's window, which crosses 0/360, works like the far one.
#include <gtest/gtest.h>

#include "ThrowInFixture.h"
#include "throwins/ThrowInRules.h"

namespace {
using platform::Vector3;

// One held-stick run: the line the ball crosses, the stick's direction, and the yaw where the turn
// must end.
struct HoldCase {
  const char* name;
  float lineZ;  // the crossing's side
  float stick;
  float stopsAt;  // yaw
};

class AimWindow : public ThrowInFixture, public ::testing::WithParamInterface<HoldCase> {};

// Held for three seconds (the turn needs at most 1.5), short of the auto-throw.
TEST_P(AimWindow, HoldingTheStickTurnsUpToTheLimit) {
  const HoldCase& c = GetParam();
  AddBothSides();
  Frames();
  Cross({0, 0.2f, c.lineZ}, "");
  Frames();
  Hold(c.stick);
  Run(3);
  // Once the throw has started the yaw no longer tells where the held stick stopped.
  ASSERT_FALSE(humans[0].handler->throwing);
  const float yaw = Yaw(humans[0].handler);
  // Signed so that positive means beyond the limit whichever way the stick turns: at yaw 119 with
  // a left limit of 120 the difference is -1, and the flip makes it 1. DeltaAngle takes the short
  // way round, so yaws on either side of 0/360 compare correctly.
  const float past = platform::DeltaAngle(c.stopsAt, yaw) * (c.stick < 0 ? -1.0f : 1.0f);
  EXPECT_GE(past, -1e-3f) << "yaw " << yaw;
  EXPECT_LE(past, throwins::kTurnSpeed * kDt + 1e-3f) << "yaw " << yaw;  // one frame's turn may overshoot
}

INSTANTIATE_TEST_SUITE_P(Lines, AimWindow,
                         ::testing::Values(HoldCase{"FarLeft", 38, -1, 120}, HoldCase{"FarRight", 38, 1, 230},
                                           HoldCase{"NearLeft", -38, -1, 310}, HoldCase{"NearRight", -38, 1, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

using AimDeadZone = ThrowInFixture;

TEST_F(AimDeadZone, AStickInsideTheDeadZoneDoesNotTurn) {
  AddBothSides();
  Frames();
  Cross({0, 0.2f, 38}, "");
  Frames();
  // The yaw is not reset between sticks, so even a slow drift would add up over the 90 frames.
  for (float stick : {0.2f, -0.2f, 0.15f}) {
    Hold(stick);
    Frames(30);
    EXPECT_NEAR(Yaw(humans[0].handler), 180, 1e-3f) << stick;
  }
}

struct LimitCase {
  bool nearLine;
  float yaw;
  bool left, right;
};

class AimLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(AimLimits, TurnsAreComparedAroundFacingIntoThePitch) {
  const LimitCase& c = GetParam();
  const throwins::AimWindow& w = throwins::AimWindowAt(c.nearLine ? -37.5f : 37.5f);
  EXPECT_EQ(throwins::MayTurnLeft(w, c.yaw), c.left);
  EXPECT_EQ(throwins::MayTurnRight(w, c.yaw), c.right);
}

// Yaws one degree either side of each limit, plus 359 and 1 around the wrap. Past a limit only the
// way back stays open: 119 refuses left but allows right.
INSTANTIATE_TEST_SUITE_P(Yaws, AimLimits,
                         ::testing::Values(LimitCase{false, 180, true, true}, LimitCase{false, 121, true, true},
                                           LimitCase{false, 119, false, true}, LimitCase{false, 229, true, true},
                                           LimitCase{false, 231, true, false}, LimitCase{true, 0, true, true},
                                           LimitCase{true, 359, true, true}, LimitCase{true, 1, true, true},
                                           LimitCase{true, 311, true, true}, LimitCase{true, 309, false, true},
                                           LimitCase{true, 59, true, true}, LimitCase{true, 61, true, false}));

}  // namespace
