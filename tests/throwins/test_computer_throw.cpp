// The computer side's throw-in: its thrower takes the ball at once and
// throws to one of its three team-mates, chosen at random.
#include <gtest/gtest.h>

#include <set>

#include "ThrowInFixture.h"
#include "platform/core/Random.h"
#include "throwins/ThrowInRules.h"

namespace {
using platform::Vector3;

class ComputerThrow : public ThrowInFixture {
 protected:
  void SetUp() override {
    ThrowInFixture::SetUp();
    AddBothSides();
    Frames();
  }
  OpponentFoulHandler* thrower() const { return computer[0].handler; }
  // Which team-mate (0: player2) the ball left toward, or -1.
  int Receiver() const {
    const Vector3 dir = platform::Normalized(BallVelocity());
    for (int i = 0; i < 3; ++i) {
      Vector3 to = platform::Normalized(Position(computer[i + 1].handler) - Position(thrower()));
      if (platform::Distance(dir, to) < 1e-3f) return i;
    }
    return -1;
  }
};

TEST_F(ComputerThrow, TheThrowerTakesTheBallAtOnceOnTheSpot) {
  Cross({20, 0.2f, 38}, "Player");
  Frames();
  EXPECT_EQ(BallOwner(), computer[0].hand);
  EXPECT_EQ(ball->lastOwnerTag, "AIMidfiielder");
  ExpectAt(Position(thrower()), {20, 0, 37.5f});
  EXPECT_TRUE(thrower()->throwing);
  EXPECT_TRUE(Playing(thrower(), "saque_banda"));
}

TEST_F(ComputerThrow, TheBallLeavesTowardATeamMateOnItsSpot) {
  Cross({20, 0.2f, 38}, "Player");
  EXPECT_EQ(FramesUntilReleased(60), 37);  // the take's frame, then the wind-up
  EXPECT_FALSE(Pending());
  EXPECT_NEAR(platform::Magnitude(BallVelocity()), throwins::kThrowSpeed, 1e-3f);
  EXPECT_GE(Receiver(), 0);
  Frames();
  for (const Midfielder& m : computer) {
    EXPECT_TRUE(m.field->enabled());
    EXPECT_FALSE(m.handler->enabled());
  }
}

// One throw-in after another: the handlers forget each throw on the way out,
// and every team-mate gets the ball in turn.
TEST_F(ComputerThrow, EachTeamMateIsChosenInTurn) {
  platform::Random::Seed(3);
  std::set<int> chosen;
  for (int i = 0; i < 12; ++i) {
    Cross({20.0f - 4 * i, 0.2f, i % 2 ? -38.0f : 38.0f}, "Player");
    ASSERT_GE(FramesUntilReleased(60), 0) << "throw " << i;
    chosen.insert(Receiver());
    Frames();
    ASSERT_FALSE(Pending());
  }
  EXPECT_EQ(chosen, (std::set<int>{0, 1, 2}));
}

}  // namespace
