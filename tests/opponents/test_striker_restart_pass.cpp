// The striker's restart pass: the receiver is chosen at once, the kick comes
// 0.3 s later wherever the ball lies, and its strength is class-wide.
#include <gtest/gtest.h>

#include "OpponentFixture.h"

namespace {
using platform::Vector3;

class RestartPass : public OpponentFixture {
 protected:
  void Build(Vector3 receiverAt) {
    kicker = static_cast<AI_Striker*>(Add(Line::Striker, {0, 0, 0}));
    WithClips(kicker->gameObject());
    receiver = Add(Line::Striker, receiverAt);
    kicker->moveSpeed = 0;
    receiver->moveSpeed = 0;
    gm->IsGameReady = false;  // as before a kick-off
    At(5);
    Frames();
    PlaceBall(ballAt);
  }
  // What the callers do: the pass, then play is on.
  void Restart() {
    body->setVelocity({0, 0, 0});
    kicker->transform()->setEulerAngles({0, 270, 0});  // waiting, it turned toward the ball
    kicker->MakeAPassMethod();
    gm->IsGameReady = true;
  }
  // The speed of the next kick, in the frame it comes.
  float NextKickSpeed() {
    for (int i = 0; i < 40; ++i) {
      Frames();
      if (platform::Magnitude(body->velocity()) > 0) return platform::Magnitude(body->velocity()) * kBallMass;
    }
    return 0;
  }

  const Vector3 ballAt{-3, 0.11f, 2};  // a few units from the kicker: it need not hold the ball
  AI_Striker* kicker = nullptr;
  OpponentFieldPlayer* receiver = nullptr;
};

TEST_F(RestartPass, ChoosesAtOnceAndKicksTowardTheReceiverFromWhereTheBallLies) {
  Build({-20, 0, 10});
  Restart();
  EXPECT_EQ(SequencesInFlight(), 1u);
  EXPECT_TRUE(Clips(kicker)->IsPlaying("pase"));
  EXPECT_EQ(LogCount("player pass"), 1);
  Run(0.3f - 2 * kDt);
  ExpectNear(body->velocity(), {0, 0, 0});
  for (int i = 0; i < 4 && platform::Magnitude(body->velocity()) == 0; ++i) Frames();
  const Vector3 heading = platform::Normalized(Vector3(-20, 0, 10));
  ExpectNear(body->velocity(), heading * (1200 / kBallMass));
  ExpectNear(kicker->transform()->forward(), heading);
  EXPECT_FALSE(ball->ownerPlayer);
  EXPECT_FALSE(ball->isKicked);
}

// Every other striker one unit or more behind the kicker's facing: no clip,
// no kick, the ball stays where it is; the game is made ready all the same.
TEST_F(RestartPass, WithNoReceiverNothingHappens) {
  Build({1, 0, 10});
  Restart();
  EXPECT_EQ(SequencesInFlight(), 0u);
  EXPECT_FALSE(Clips(kicker)->IsPlaying("pase"));
  Run(1);
  ExpectNear(body->velocity(), {0, 0, 0});
  ExpectNear(BallPosition(), ballAt);
  EXPECT_TRUE(gm->IsGameReady);
  EXPECT_EQ(AI_Striker::opponentPassSpeed, 1200);
}

// 1200 until the three-second tail of the scene's first pass ends, 1500 after.
TEST_F(RestartPass, SoftFirstPassThenFirmer) {
  Build({-20, 0, 10});
  Restart();
  EXPECT_NEAR(NextKickSpeed(), 1200, 1);
  Run(1);
  Restart();  // kicked before the first pass's tail is over
  EXPECT_NEAR(NextKickSpeed(), 1200, 1);
  Run(2.5f);
  EXPECT_EQ(AI_Striker::opponentPassSpeed, 1500);
  Restart();
  EXPECT_NEAR(NextKickSpeed(), 1500, 1);
}

TEST_F(OpponentFixture, EveryStrikerStartUpMakesThePassSoftAgain) {
  AI_Striker::opponentPassSpeed = 1500;
  Add(Line::Striker, {0, 0, 0});
  Frames();
  EXPECT_EQ(AI_Striker::opponentPassSpeed, 1200);
}

}  // namespace
