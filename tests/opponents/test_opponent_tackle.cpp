// The chaser's tackle: no team test, the holder plays "entrada", the hold
// time starts whether or not the ball changed hands.
#include <gtest/gtest.h>

#include "OpponentFixture.h"

namespace {
using platform::Transform;
using platform::Vector3;

struct TackleCase {
  const char* name;
  Line line;
  bool holderIsTeamMate;  // a computer player of another line, same object name
  float sinceLastChange;  // seconds since the ball last changed hands by force
  bool takes;
};

class Tackle : public OpponentFixture, public ::testing::WithParamInterface<TackleCase> {};

TEST_P(Tackle, TakesTheBallFromWhoeverHoldsIt) {
  const TackleCase& c = GetParam();
  const Vector3 ballAt{c.line == Line::Defender ? 40.0f : -10.0f, 0.11f, 0};
  // The holder faces +x, carrying the ball half a unit in front of it.
  Transform* holder = nullptr;
  if (c.holderIsTeamMate) {
    OpponentFieldPlayer* mate = Add(c.line == Line::Striker ? Line::Midfielder : Line::Striker,
                                    ballAt + Vector3(-0.5f, -0.11f, 0), 90);
    mate->moveSpeed = 0;
    holder = mate->transform();
  } else {
    holder = AddHuman(ballAt + Vector3(-0.5f, -0.11f, 0));
    holder->setEulerAngles({0, 90, 0});
  }
  WithClips(holder->gameObject());
  OpponentFieldPlayer* p = Add(c.line, ballAt + Vector3(0.3f, -0.11f, 0));
  p->moveSpeed = 0;
  WithClips(p->gameObject());
  At(10 - c.sinceLastChange);
  Frames();  // the ball's first frame clears any owner
  holder->setEulerAngles({0, 90, 0});  // a computer holder turned toward the ball meanwhile
  ball->SetOwner(holder);
  At(10);
  Frames();
  ASSERT_EQ(ball->ownerPlayer.get() == p->transform(), c.takes);
  EXPECT_EQ(ball->ownerPlayer.get() == holder, !c.takes);
  EXPECT_TRUE(Clips(holder)->IsPlaying("entrada"));
  EXPECT_FLOAT_EQ(p->timeToPass, 5 - kDt);
  EXPECT_EQ(LogCount("got the ball"), c.line == Line::Striker ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Tackle,
    ::testing::Values(TackleCase{"DefenderTakesFromAHuman", Line::Defender, false, 3, true},
                      TackleCase{"DefenderTakesFromATeamMate", Line::Defender, true, 3, true},
                      TackleCase{"MidfielderTakesFromATeamMate", Line::Midfielder, true, 3, true},
                      TackleCase{"StrikerTakesAndSaysSo", Line::Striker, false, 3, true},
                      TackleCase{"TooSoonAfterTheLastTakeOver", Line::Defender, false, 1, false},
                      TackleCase{"StrikerTooSoonStillSaysSo", Line::Striker, false, 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A tackled striker waits out its "entrada" before it runs again.
TEST_F(OpponentFixture, ATackledStrikerDoesNotRunUntilItsClipEnds) {
  OpponentFieldPlayer* s = Add(Line::Striker, {-10, 0, 0});
  platform::Animation* anim = WithClips(s->gameObject());
  PlaceBall({-20, 0.11f, 0});
  Frames();
  const Vector3 start = Position(s);
  anim->Play("entrada");
  Frames(10);
  ExpectNear(Position(s), start);
  EXPECT_FALSE(s->isMoving);
  Run(1.5f);  // the clip lasts 1 s
  EXPECT_GT(platform::Distance(Position(s), start), 1);
}

}  // namespace
