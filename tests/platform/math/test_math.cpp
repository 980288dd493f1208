// The engine's rotation conventions, which the game's formulas rely on:
// left-handed, y up, +z forward; yaw 90 faces +x; positive pitch tips down;
// Euler angles read back in [0, 360).
#include "platform/math/Math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace mathtest {
namespace {
using namespace platform;

// Compares each axis separately within `tol`, so a failure names the axis that is off.
void ExpectNear(Vector3 got, Vector3 want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol) << "x";
  EXPECT_NEAR(got.y, want.y, tol) << "y";
  EXPECT_NEAR(got.z, want.z, tol) << "z";
}

TEST(Rotation, YawNinetyTurnsForwardToRight) {
  ExpectNear(Euler(0, 90, 0) * Vec3::forward, Vec3::right);
  ExpectNear(Euler(0, -90, 0) * Vec3::forward, -Vec3::right);
  ExpectNear(Euler(0, 180, 0) * Vec3::forward, -Vec3::forward);
}

TEST(Rotation, NegativePitchAimsAboveTheHorizon) {
  Vector3 f = Euler(-15, 0, 0) * Vec3::forward;
  // At 15 degrees up, y is about 0.259 and z about 0.966. A pitch of +30 gives y = -0.5, so the
  // sign of the pitch is checked both ways.
  EXPECT_NEAR(f.y, std::sin(15 * kDeg2Rad), 1e-5);
  EXPECT_NEAR(f.z, std::cos(15 * kDeg2Rad), 1e-5);
  EXPECT_LT((Euler(30, 0, 0) * Vec3::forward).y, 0);
}

TEST(Rotation, RollThenPitchThenYaw) {
  // Roll 90 turns right into up; pitch and yaw then carry it.
  ExpectNear(Euler(0, 0, 90) * Vec3::right, Vec3::up);
  // A quaternion product applies its rightmost factor first, so this reads as roll 30, then pitch
  // -15, then yaw 90.
  Quaternion composed = AngleAxis(90, Vec3::up) * AngleAxis(-15, Vec3::right) * AngleAxis(30, Vec3::forward);
  // Compares by the angle between the rotations, not by components, since q and -q are the same
  // rotation.
  EXPECT_LT(Angle(Euler(-15, 90, 30), composed), 0.05f);
}

TEST(Rotation, LookRotationAlongXHasYawNinety) {
  Vector3 e = ToEuler(LookRotation(Vector3(1, 0, 0)));
  ExpectNear(e, Vector3(0, 90, 0), 1e-3f);
  // One unit down for one unit forward is a 45 degree slope, read back as positive pitch.
  Vector3 down = ToEuler(LookRotation(Vector3(0, -1, 1)));
  ExpectNear(down, Vector3(45, 0, 0), 1e-3f);
  ExpectNear(LookRotation(Vector3(0, 0, -2)) * Vec3::forward, -Vec3::forward);
  // Straight up or a zero vector still give a proper rotation.
  ExpectNear(LookRotation(Vec3::up) * Vec3::forward, Vec3::up);
  EXPECT_EQ(LookRotation(Vec3::zero), Identity());
}

// One row of the round trip table. `in` may lie outside [0, 360); `out` is the same rotation with
// angles in that range, such as -15 read back as 345.
struct EulerCase {
  Vector3 in;   // as written in a scene file
  Vector3 out;  // as read back
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// EulerCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const EulerCase& c, std::ostream* os) {
  *os << "(" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")";
}

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, ReadsBackInZeroTo360) {
  Vector3 e = ToEuler(Euler(GetParam().in));
  // The range needs its own check: a reading of -0.0001 would pass as near 0 below, yet it breaks
  // the half-open range.
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(e[i], 0.0f);
    EXPECT_LT(e[i], 360.0f);
  }
  ExpectNear(e, GetParam().out, 2e-3f);
  // Turning the angles back into a rotation shows that they still describe the input, whatever
  // numbers were chosen for them.
  EXPECT_LT(Angle(Euler(e), Euler(GetParam().in)), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EulerRoundTrip,
    ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}}, EulerCase{{0, 90, 0}, {0, 90, 0}},
                      EulerCase{{0, -90, 0}, {0, 270, 0}}, EulerCase{{-15, 0, 0}, {345, 0, 0}},
                      EulerCase{{-15, 180, 0}, {345, 180, 0}}, EulerCase{{20, 45, 10}, {20, 45, 10}},
                      EulerCase{{10, 359.5f, 350}, {10, 359.5f, 350}}, EulerCase{{0, 720, 0}, {0, 0, 0}},
                      EulerCase{{300, 200, 100}, {300, 200, 100}}, EulerCase{{0, 0, 180}, {0, 0, 180}},
                      EulerCase{{85, 30, 20}, {85, 30, 20}}, EulerCase{{89.5f, 30, 20}, {89.5f, 30, 20}},
                      EulerCase{{270.5f, 30, 20}, {270.5f, 30, 20}}));

TEST(Rotation, StraightUpOrDownPutsTheTurnIntoYaw) {
  // At pitch 90, roll and yaw turn about the same axis: read back as yaw alone.
  for (Vector3 in : {Vector3(90, 30, 20), Vector3(-90, 30, 20), Vector3(90, 0, 0)}) {
    // For (90, 30, 20) the roll works against the yaw, leaving a yaw of 30 - 20 = 10. For (-90,
    // 30, 20) they add up to 50.
    Vector3 e = ToEuler(Euler(in));
    EXPECT_NEAR(e.z, 0, 1e-3);
    EXPECT_LT(Angle(Euler(e), Euler(in)), 0.05f) << in.x << " " << in.y << " " << in.z;
  }
}

TEST(Rotation, SlerpClampsAndRotateTowardsStopsAtTheTarget) {
  Quaternion a = Identity(), b = Euler(0, 90, 0);
  // A factor of 2 acts as 1 and -1 acts as 0, so Slerp never turns beyond either end.
  EXPECT_LT(Angle(Slerp(a, b, 2), b), 0.05f);
  EXPECT_LT(Angle(Slerp(a, b, -1), a), 0.05f);
  EXPECT_NEAR(Angle(Slerp(a, b, 0.5f), a), 45, 0.05f);
  // The last argument is a step in degrees, not a fraction: 30 of the 90 are covered here, and 500
  // stops at `b`.
  EXPECT_NEAR(Angle(RotateTowards(a, b, 30), a), 30, 0.05f);
  EXPECT_LT(Angle(RotateTowards(a, b, 500), b), 0.05f);
}

TEST(Scalars, AngleHelpers) {
  EXPECT_FLOAT_EQ(Repeat(370, 360), 10);
  // Negative values wrap upwards, -10 + 360 = 350, where std::fmod would keep -10.
  EXPECT_FLOAT_EQ(Repeat(-10, 360), 350);
  // The signed shorter way round: from 350 to 10 is +20 through zero, not -340.
  EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
  EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
  EXPECT_FLOAT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3);
  EXPECT_FLOAT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10);
  EXPECT_NEAR(Angle(Vector3(1, 0, 0), Vector3(0, 0, 1)), 90, 1e-4);
  // A zero vector has no direction; the result is defined as 0 instead of a NaN from dividing by
  // its length.
  EXPECT_EQ(Angle(Vec3::zero, Vec3::up), 0);
  EXPECT_EQ(Normalized(Vec3::zero), Vec3::zero);
  ExpectNear(Lerp(Vec3::zero, Vec3::one, 3), Vec3::one);
  ExpectNear(MoveTowards(Vec3::zero, Vector3(0, 0, 10), 4), Vector3(0, 0, 4));
}

}  // namespace
}  // namespace mathtest
