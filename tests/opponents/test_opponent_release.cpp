// How a holder lets the ball go: shots by position and hold time, passes
// when marked, receivers by projection on the passer's facing.
#include <gtest/gtest.h>

#include <cmath>

#include "OpponentFixture.h"

namespace {
using platform::Transform;
using platform::Vector3;

constexpr float kWindUp = 0.3f;

// Frames until the ball is released; the count of frames it took.
int FramesUntilFree(BallScript* ball, int limit) {
  for (int i = 1; i <= limit; ++i) {
    platform::Runtime::Get().Frame(1.0f / 64);
    if (!ball->ownerPlayer) return i;
  }
  return -1;
}

struct PickUpCase {
  const char* name;
  float x;
  bool humanNear;
  bool ready;
  bool shoots;
};

class LoosePickUp : public OpponentFixture, public ::testing::WithParamInterface<PickUpCase> {};

// A defender that picks up a loose ball has its hold time long run out, so it
// releases in the same frame: a shot 0.3 s later, unless a human marks it.
TEST_P(LoosePickUp, Defender) {
  const PickUpCase& c = GetParam();
  OpponentFieldPlayer* d = Add(Line::Defender, {c.x, 0, 0});
  d->moveSpeed = 0;
  WithClips(d->gameObject());
  if (c.humanNear) AddHuman({c.x + 1.5f, 0, 0});
  At(5);
  Frames();
  gm->IsGameReady = c.ready;
  PlaceBall({c.x - 0.3f, 0.11f, 0});
  const size_t before = SequencesInFlight();
  Frames();
  if (!c.ready) {
    EXPECT_FALSE(ball->ownerPlayer);
    return;
  }
  ASSERT_EQ(ball->ownerPlayer.get(), d->transform());
  EXPECT_GT(SequencesInFlight(), before);  // started in the pick-up frame
  EXPECT_TRUE(Clips(d)->IsPlaying(c.shoots ? "tiro" : "pase"));
  if (!c.shoots) {
    Run(1);
    EXPECT_FALSE(ball->isKicked);
    return;
  }
  // Facing the goal at once, the ball still held through the wind-up.
  ExpectNear(d->transform()->forward(), {-1, 0, 0});
  Run(kWindUp - 2 * kDt);
  EXPECT_EQ(ball->ownerPlayer.get(), d->transform());
  EXPECT_FALSE(ball->isKicked);
  EXPECT_GT(FramesUntilFree(ball, 4), 0);
  EXPECT_TRUE(ball->isKicked);
  // 40 degrees above the shooter's facing.
  Vector3 v = platform::Normalized(body->velocity());
  EXPECT_NEAR(v.y, std::sin(40 * platform::kDeg2Rad), 1e-3f);
  EXPECT_NEAR(v.x, -std::cos(40 * platform::kDeg2Rad), 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Release, LoosePickUp,
                         ::testing::Values(PickUpCase{"AtThirty", 30, false, true, true},
                                           PickUpCase{"DeepInOwnHalf", 45, false, true, true},
                                           PickUpCase{"MarkedPassesInstead", 45, true, true, false},
                                           PickUpCase{"NotWhilePlayIsStopped", 45, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ShotLineCase {
  const char* name;
  Line line;
  float x;
  float timeToPass;
  bool shoots;
  float lift;
};

class ShotLine : public OpponentFixture, public ::testing::WithParamInterface<ShotLineCase> {};

// Each line's shooting spot; the defender also shoots wherever it is once its
// hold time is over.
TEST_P(ShotLine, ShootsOnlyPastItsMark) {
  const ShotLineCase& c = GetParam();
  OpponentFieldPlayer* p = Add(c.line, {c.x, 0, 0});
  p->moveSpeed = 0;
  At(5);
  Frames();
  PlaceBall({c.x - 0.5f, 0.11f, 0});
  GiveBall(p);
  p->timeToPass = c.timeToPass;
  Run(kWindUp + 0.1f);
  EXPECT_EQ(ball->isKicked, c.shoots);
  EXPECT_EQ(!ball->ownerPlayer, c.shoots);
  if (c.shoots) {
    Vector3 v = platform::Normalized(body->velocity());
    EXPECT_NEAR(v.y, std::sin(c.lift * platform::kDeg2Rad), 1e-3f);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Release, ShotLine,
    ::testing::Values(ShotLineCase{"DefenderAtThirtyHolding", Line::Defender, 30, 5, false, 0},
                      ShotLineCase{"DefenderBelowThirtyHolding", Line::Defender, 29.5f, 5, true, 40},
                      ShotLineCase{"DefenderAfterHold", Line::Defender, 40, -1, true, 40},
                      ShotLineCase{"MidfielderAtMinus32", Line::Midfielder, -32, -1, false, 0},
                      ShotLineCase{"MidfielderBelowMinus32Holding", Line::Midfielder, -32.5f, 5, true, 20},
                      ShotLineCase{"StrikerAtMinus38", Line::Striker, -38, -1, false, 0},
                      ShotLineCase{"StrikerBelowMinus38Holding", Line::Striker, -38.5f, 5, true, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OpponentFixture, AShotAtAGoalAboveThePlayerIsPitchedByThatAngleToo) {
  OpponentFieldPlayer* d = Add(Line::Defender, {45, 0, 0});
  d->moveSpeed = 0;
  goal->setPosition({35, 10 * std::tan(10 * platform::kDeg2Rad), 0});  // 10 degrees up from the player
  At(5);
  Frames();
  PlaceBall({44.5f, 0.11f, 0});
  GiveBall(d);
  ASSERT_GT(FramesUntilFree(ball, 40), 0);
  Vector3 v = platform::Normalized(body->velocity());
  EXPECT_NEAR(v.y, std::sin(50 * platform::kDeg2Rad), 1e-3f);
}

struct ReceiverCase {
  const char* name;
  Line line;
  std::vector<std::pair<Line, Vector3>> mates;  // besides the passer at (40, 0, 0) facing +z
  int receiver;                                 // index into mates, or -1: no pass
  float impulse;
};

class PassReceiver : public OpponentFixture, public ::testing::WithParamInterface<ReceiverCase> {};

// A marked holder with its hold time over passes to the line-mate whose
// offset projects farthest along its facing (above -1, ties to the earlier).
// The passer carries toward +z here, so its facing is exactly the z axis.
TEST_P(PassReceiver, ByProjection) {
  const ReceiverCase& c = GetParam();
  const Vector3 at{40, 0, 0};
  goal->setPosition(at + Vector3(0, 0, 60));
  OpponentFieldPlayer* passer = Add(c.line, at, 0);
  passer->moveSpeed = 0;
  std::vector<OpponentFieldPlayer*> mates;
  for (auto& [line, pos] : c.mates) {
    mates.push_back(Add(line, pos));
    mates.back()->moveSpeed = 0;
  }
  AddHuman(at + Vector3(1.5f, 0, 0));
  At(5);
  Frames();
  PlaceBall(at + Vector3(0, 0.11f, 0.5f));
  GiveBall(passer);
  const int frames = FramesUntilFree(ball, 40);
  if (c.receiver < 0) {
    EXPECT_EQ(frames, -1);
    EXPECT_EQ(ball->ownerPlayer.get(), passer->transform());
    return;
  }
  ASSERT_GT(frames, 0);
  Vector3 to = Position(mates[c.receiver]) - Position(passer);
  to.y = 0;
  ExpectNear(body->velocity(), platform::Normalized(to) * (c.impulse / kBallMass));
  ExpectNear(passer->transform()->forward(), platform::Normalized(to));
  EXPECT_FALSE(ball->isKicked);
}

INSTANTIATE_TEST_SUITE_P(
    Release, PassReceiver,
    ::testing::Values(
        ReceiverCase{"DefenderPrefersTheFartherAhead",
                     Line::Defender,
                     {{Line::Defender, {35, 0, 10}}, {Line::Midfielder, {45, 0, 15}}},
                     1,
                     1000},
        ReceiverCase{"DefenderTieKeepsTheEarlier",
                     Line::Defender,
                     {{Line::Midfielder, {45, 0, 10}}, {Line::Defender, {35, 0, 10}}},
                     1,  // defenders are asked before midfielders
                     1000},
        ReceiverCase{"JustUnderOneBehindQualifies", Line::Defender, {{Line::Defender, {34, 0, -0.99f}}}, 0, 1000},
        ReceiverCase{"OneBehindDoesNot", Line::Defender, {{Line::Defender, {34, 0, -1}}}, -1, 1000},
        ReceiverCase{"MidfielderPassesOnlyToMidfielders",
                     Line::Midfielder,
                     {{Line::Striker, {35, 0, 20}}, {Line::Midfielder, {45, 0, 5}}},
                     1,
                     300},
        ReceiverCase{"StrikerPassesOnlyToStrikers",
                     Line::Striker,
                     {{Line::Midfielder, {35, 0, 20}}, {Line::Striker, {45, 0, 5}}},
                     1,
                     1200}),
    [](const auto& info) { return std::string(info.param.name); });

class NoReceiver : public OpponentFixture, public ::testing::WithParamInterface<Line> {};

// With every line-mate behind, the pass is not made and a new attempt starts
// every frame the holder is marked.
TEST_P(NoReceiver, KeepsTheBallAndTriesEveryFrame) {
  const Vector3 at{40, 0, 0};
  OpponentFieldPlayer* passer = Add(GetParam(), at);
  passer->moveSpeed = 0;
  Add(GetParam(), {50, 0, 0})->moveSpeed = 0;
  AddHuman(at + Vector3(0, 0, 1.5f));
  At(5);
  Frames();
  PlaceBall(at + Vector3(-0.5f, 0.11f, 0));
  GiveBall(passer);
  const int logsBefore = LogCount("player pass");
  Frames(5);
  if (GetParam() == Line::Striker) EXPECT_EQ(LogCount("player pass") - logsBefore, 5);
  else EXPECT_EQ(SequencesInFlight(), 5u);
  Run(1);
  EXPECT_EQ(ball->ownerPlayer.get(), passer->transform());
  ExpectNear(body->velocity(), {0, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(Release, NoReceiver, ::testing::Values(Line::Defender, Line::Midfielder, Line::Striker),
                         [](const auto& info) { return std::string(LineName(info.param)); });

}  // namespace
