// The ball over a touchline: who throws, from where, and that a pending
// throw-in is not disturbed by the ball crossing again.
#include <gtest/gtest.h>

#include "ThrowInFixture.h"

namespace {
using platform::Vector3;

// A last owner and the side that must then throw.
struct SideCase {
  const char* lastOwnerTag;
  bool humanThrows;
};

using Touchline = ThrowInFixture;

class WhoThrows : public ThrowInFixture, public ::testing::WithParamInterface<SideCase> {};

TEST_P(WhoThrows, TheSideThatDidNotTouchItLast) {
  // Set before the crossing, so the empty owner checked below is the trigger's doing.
  ball->ownerPlayer = goal;  // an owner the line takes away
  Cross({20, 0.2f, 38}, GetParam().lastOwnerTag);
  // The flag names the side that put the ball out, so OpponentMadeFoul means that the human side
  // throws.
  EXPECT_EQ(gm->OpponentMadeFoul, GetParam().humanThrows);
  EXPECT_EQ(gm->PlayerMadeFoul, !GetParam().humanThrows);
  EXPECT_FALSE(ball->ownerPlayer);
  ExpectAt(gm->foulPosition, {20, 0, 37.5f});
}

INSTANTIATE_TEST_SUITE_P(LastOwner, WhoThrows,
                         ::testing::Values(SideCase{"Player", false},
                                           // Nobody has owned it since it was placed.
                                           SideCase{"", true}, SideCase{"Hand", true},
                                           SideCase{"AIMidfiielder", true}, SideCase{"ComputerPlayer", true}),
                         [](const auto& info) {
                           // GoogleTest does not accept an empty test name, so the empty tag gets
                           // a word of its own.
                           std::string tag = info.param.lastOwnerTag;
                           return tag.empty() ? std::string("Empty") : tag;
                         });

// The spot keeps the x of the crossing, drops the height to 0 and moves z onto the line of the
// same sign: -38.2 becomes -37.5.
TEST_F(Touchline, TheSpotIsOnTheLineTheBallCrossed) {
  Cross({-31.25f, 0.4f, -38.2f}, "Player");
  ExpectAt(gm->foulPosition, {-31.25f, 0, -37.5f});
}

// No frame runs after the crossing, so no thrower has taken the ball yet and its velocity must be
// untouched.
TEST_F(Touchline, TheBallKeepsMovingUntilItIsPickedUp) {
  body->setVelocity({0, 0, 6});
  Cross({20, 0.2f, 38}, "Player");
  ExpectAt(BallVelocity(), {0, 0, 6});
}

// Taken as new, the second crossing would give the throw to the human side at (-5, 0, -37.5) and
// clear the owner. Flags, spot and owner all staying put shows it is ignored as a whole.
TEST_F(Touchline, ASecondCrossingWhileOnePendsChangesNothing) {
  Cross({20, 0.2f, 38}, "Player");
  ball->ownerPlayer = goal;
  Cross({-5, 0.2f, -38}, "");
  EXPECT_TRUE(gm->PlayerMadeFoul);
  EXPECT_FALSE(gm->OpponentMadeFoul);
  ExpectAt(gm->foulPosition, {20, 0, 37.5f});
  EXPECT_EQ(BallOwner(), goal);
}

// The other object has the tag "Ball" and a sphere collider, so neither is enough to count as the
// ball.
TEST_F(Touchline, OnlyTheBallCounts) {
  platform::GameObject* other = platform::CreateObject("NetContact");
  other->tag = "Ball";
  auto* collider = other->AddComponent<platform::SphereCollider>();
  touchline->OnTriggerEnter(*collider);
  EXPECT_FALSE(Pending());
}

}  // namespace
