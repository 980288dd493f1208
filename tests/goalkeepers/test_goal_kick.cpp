// The goal kick of both keepers: set-up, run-up, one strike at half way
// through the clip, the end, and play declared ready one second after the strike.
#include <cmath>

#include <memory>

#include "KeeperFixture.h"
#include "goalkeepers/KeeperSwitch.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
using namespace platform;
using namespace keeper_clips;

struct KickCase {
  Keeper keeper;
  Vector3 spot;
  Vector3 place;    // the keeper's at the set-up
  Vector3 facing;   // its forward for the kick
  float endTime;
  int kickLogs;     // "game ready" and "game ready fun called", each
};
std::ostream& operator<<(std::ostream& os, const KickCase& c) { return os << KeeperName(c.keeper); }

const KickCase kHuman{Keeper::Player, {-48, 0.15773f, 0}, {-51, 0, 0}, {1, 0, 0}, 0.7f, 1};
const KickCase kComputer{Keeper::Opponent, {48, 0.15773f, 0}, {51, 0, 0}, {-1, 0, 0}, 0.6f, 0};

class GoalKicks : public KeeperFixture, public ::testing::WithParamInterface<KickCase> {
 protected:
  void SetUp() override {
    KeeperFixture::SetUp();
    // The struck ball flies off (no gravity here) instead of waiting to be caught again.
    world = std::make_unique<PhysicsWorld>(Runtime::Get().scene());
    Runtime::Get().hooks.physicsStep = [this] { world->Step(); };
    keeper = AddKeeper(GetParam().keeper);
    Frames();
    At(10);
    kick = KickOf(keeper);
    // As after a catch: play stopped, the ball loose in front of the keeper.
    gm->IsGameReady = false;
    PlaceBall(Position(keeper) + Vector3(0.3f, 1, 0.2f));
    StartGoalKick(keeper->gameObject(), keeper->rules().end);
  }
  void TearDown() override {
    KeeperFixture::TearDown();
    world.reset();
  }
  AnimationState* KickClip() { return Clips(keeper)->state(kGoalKick); }

  std::unique_ptr<PhysicsWorld> world;
  GoalkeeperSave* keeper = nullptr;
  GoalKick* kick = nullptr;
};

INSTANTIATE_TEST_SUITE_P(Ends, GoalKicks, ::testing::Values(kHuman, kComputer),
                         [](const auto& info) { return std::string(KeeperName(info.param.keeper)); });

TEST_P(GoalKicks, SetsTheBallOnTheSpotOnceTheClockRuns) {
  const KickCase& c = GetParam();
  gm->isTimeActive = false;
  const Vector3 loose = BallPosition();
  Frames(5);
  EXPECT_FALSE(kick->kickTheBall);
  ExpectNear(BallPosition(), loose);

  gm->isTimeActive = true;
  body->setVelocity({0, -2, 1});
  Frames();
  EXPECT_TRUE(kick->kickTheBall);
  ExpectNear(BallPosition(), c.spot, 1e-5f);
  ExpectNear(body->velocity(), {0, 0, 0}, 1e-6f);
  ExpectNear(Position(keeper), c.place, 1e-5f);
  ExpectNear(keeper->transform()->forward(), c.facing, 1e-5f);
  EXPECT_TRUE(Playing(keeper, kIdle));
}

TEST_P(GoalKicks, RunsUpStrikesOnceAndHandsBackToTheSaves) {
  const KickCase& c = GetParam();
  Frames();  // set-up
  Frames();  // the kick clip starts
  ASSERT_TRUE(Playing(keeper, kGoalKick));

  float kickedAt = -1, endedAt = -1, readyAt = -1;
  float tBefore = 0, tBeforeKick = 0, tAtKick = 0;  // the clip's time as each frame's step saw it
  Vector3 kickVelocity{0}, keeperAtKick{0};
  while (Time::time() < 20 && readyAt < 0) {
    const float t = KickClip()->normalizedTime();
    const Vector3 before = Position(keeper);
    Frames();
    if (kickedAt < 0 && kick->ballKicked) {
      kickedAt = Time::time();
      tBeforeKick = tBefore;
      tAtKick = t;
      kickVelocity = body->velocity();
      keeperAtKick = Position(keeper);
    } else if (kickedAt < 0 && kick->enabled()) {
      // Run-up: along the keeper's facing at 2.2 units per second.
      ExpectNear(Position(keeper) - before, c.facing * (GoalKickRules::kRunUpSpeed * kDt), 1e-4f);
    }
    if (endedAt < 0 && !kick->enabled()) {
      endedAt = Time::time();
      EXPECT_GE(t, c.endTime);
    }
    if (gm->IsGameReady) readyAt = Time::time();
    tBefore = t;
  }
  ASSERT_GT(kickedAt, 0) << "never kicked";
  EXPECT_LT(tBeforeKick, GoalKickRules::kKickTime);  // on the first frame at half way
  EXPECT_GE(tAtKick, GoalKickRules::kKickTime);
  EXPECT_LT(tAtKick, c.endTime);

  // The keeper ran up to the ball: about the three units it started behind it.
  EXPECT_NEAR(keeperAtKick.x, c.spot.x, 0.1f);

  // Struck along the keeper's facing, 30 degrees up, at 2000 / mass (the speed cap).
  const float lift = GoalKickRules::kLift * kDeg2Rad;
  const Vector3 expected = (c.facing * std::cos(lift) + Vector3(0, std::sin(lift), 0)) * (2000 / kBallMass);
  ExpectNear(kickVelocity, expected, 1e-3f);

  ASSERT_GT(endedAt, 0) << "never ended";
  EXPECT_TRUE(keeper->enabled());
  EXPECT_FALSE(kick->kickTheBall);
  EXPECT_FALSE(kick->ballKicked);
  EXPECT_LT(endedAt, kickedAt + 1);

  // Ready exactly one second of game time after the strike, not at the end.
  EXPECT_FLOAT_EQ(readyAt, kickedAt + 1);
  EXPECT_EQ(LogCount("game ready"), c.kickLogs);
  EXPECT_EQ(LogCount("game ready fun called"), c.kickLogs);
}

// Struck straight to a forward who scores within the second: the goal's
// wait is not cut short by the kick declaring play ready.
TEST_P(GoalKicks, AGoalInTheSecondAfterTheStrikeKeepsPlayStopped) {
  while (Time::time() < 20 && !kick->ballKicked) Frames();
  ASSERT_TRUE(kick->ballKicked) << "never kicked";
  gm->isTimeActive = false;  // as a goal trigger does
  gm->IsGameReady = false;
  const float struck = Time::time();
  while (Time::time() < struck + 2) Frames();
  EXPECT_FALSE(gm->IsGameReady);
  EXPECT_EQ(LogCount("game ready fun called"), 0);
}

TEST_P(GoalKicks, AFrameThatCarriesTheClipPastTheEndGivesNoKick) {
  const KickCase& c = GetParam();
  Frames(2);
  ASSERT_TRUE(Playing(keeper, kGoalKick));
  KickClip()->setNormalizedTime(0.49f);
  Frames();  // still running up
  ASSERT_FALSE(kick->ballKicked);
  KickClip()->setNormalizedTime((c.endTime + 1) / 2);  // as after one long frame
  Frames();

  EXPECT_FALSE(kick->enabled());
  EXPECT_TRUE(keeper->enabled());
  EXPECT_FALSE(kick->ballKicked);
  ExpectNear(BallPosition(), c.spot, 1e-5f);
  ExpectNear(body->velocity(), {0, 0, 0}, 1e-6f);
  EXPECT_FALSE(kick->IsInvoking<&GoalKick::StartPlay>()) << "no kick, so play is not declared ready";
}

}  // namespace
