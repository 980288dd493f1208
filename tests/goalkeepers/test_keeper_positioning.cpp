// Where a keeper stands while no shot is on: the guard stance near its area,
// its starting pose while the ball is far, running out in its box, and the
// computer keeper's pause during a throw-in.
#include <algorithm>
#include <cmath>

#include "KeeperFixture.h"

namespace {
using namespace platform;
using namespace keeper_clips;

class KeeperPositioning : public KeeperFixture {
 protected:
  // Runs one frame so the keeper has settled in its starting pose, then moves the clock to 10.
  // Tests place the ball afterwards and measure from the position read here on.
  GoalkeeperSave* Ready(Keeper k) {
    GoalkeeperSave* keeper = AddKeeper(k);
    Frames();
    At(10);
    return keeper;
  }
};

// The clip is named from the keeper's own left and right, but the shuffle is in world z. The two
// keepers face each other, so a ball at z = 2 means the left clip for the human keeper and the
// right one for the computer keeper, both moving at +2.
struct GuardCase {
  Keeper keeper;
  float ballX, ballZ;  // the keeper stands at z = 0
  const char* clip;
  float shuffle;  // world z per second
};
std::ostream& operator<<(std::ostream& os, const GuardCase& c) {
  return os << KeeperName(c.keeper) << " ball (" << c.ballX << ", " << c.ballZ << ")";
}
class GuardStance : public KeeperPositioning, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardStance, ShufflesTowardABallInFrontOfTheGoal) {
  const GuardCase& c = GetParam();
  GoalkeeperSave* keeper = Ready(c.keeper);
  const Vector3 at = Position(keeper);
  PlaceBall({c.ballX, 0.11f, c.ballZ});
  Frames();
  EXPECT_TRUE(Playing(keeper, c.clip));
  // One frame at the shuffle speed: a case with 2 expects 2 * kDt along z, and one with 0 expects
  // no movement. The x check after it keeps the shuffle on the line.
  EXPECT_NEAR(Position(keeper).z - at.z, c.shuffle * kDt, 1e-5f);
  EXPECT_FLOAT_EQ(Position(keeper).x, at.x);
}

// Both limits are exclusive and mirrored: 3.39 still shuffles, while 3.4 and 1 stand. A change to
// either comparison flips one of these rows.
INSTANTIATE_TEST_SUITE_P(
    Bounds, GuardStance,
    ::testing::Values(GuardCase{Keeper::Player, -38, 2, kGuardLeft, 2},  // its left is +z
                      GuardCase{Keeper::Player, -38, -2, kGuardRight, -2},
                      GuardCase{Keeper::Player, -38, 3.39f, kGuardLeft, 2},
                      GuardCase{Keeper::Player, -38, 3.4f, kGuardStand, 0},  // only inside +-3.4
                      GuardCase{Keeper::Player, -38, -3.4f, kGuardStand, 0},
                      GuardCase{Keeper::Player, -35, 5, kGuardStand, 0},
                      GuardCase{Keeper::Player, -38, 1, kGuardStand, 0},  // more than 1 to one side
                      GuardCase{Keeper::Opponent, 38, 2, kGuardRight, 2},  // its right is +z
                      GuardCase{Keeper::Opponent, 38, -2, kGuardLeft, -2},
                      GuardCase{Keeper::Opponent, 38, -3.39f, kGuardLeft, -2},
                      GuardCase{Keeper::Opponent, 38, -3.4f, kGuardStand, 0},
                      GuardCase{Keeper::Opponent, 38, -1, kGuardStand, 0}));

struct SnapCase {
  Keeper keeper;
  float ballX;
  // True when the keeper is put back to its starting pose within a single frame, false when it
  // stays where it was moved.
  bool snaps;
};
class StartingPose : public KeeperPositioning, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(StartingPose, TakesOverOnceTheBallIsOutOfTheGuardZone) {
  const SnapCase& c = GetParam();
  GoalkeeperSave* keeper = Ready(c.keeper);
  const Vector3 home = keeper->InitialPosition;
  const Quaternion facing = keeper->InitialRotation;
  // Three units out toward midfield at either end: a home at negative x gives +3, one at positive
  // x gives -3. The 0.5 in z keeps the ball at z = 0 within 1 unit of the keeper, so the guard
  // stance does not shuffle and the position can be compared exactly.
  const Vector3 away = home + Vector3(std::copysign(3.0f, -home.x), 0, 0.5f);
  keeper->transform()->setPosition(away);
  // Turned away from the starting facing as well, so the test sees the rotation restored and not
  // just the position.
  keeper->transform()->setEulerAngles({0, 10, 0});
  PlaceBall({c.ballX, 0.11f, 0});
  Frames();
  if (c.snaps) {
    ExpectNear(Position(keeper), home);
    EXPECT_LT(Angle(keeper->transform()->rotation(), facing), 0.01f);
    EXPECT_TRUE(Playing(keeper, kIdle));
  } else {
    ExpectNear(Position(keeper), away);
    EXPECT_TRUE(Playing(keeper, kGuardStand));
  }
}

// The zone's edge at 34 belongs to the starting pose: at 34 the keeper goes home, at 34.01 it
// stays on guard. The row at 20 has the ball in the other half.
INSTANTIATE_TEST_SUITE_P(Bounds, StartingPose,
                         ::testing::Values(SnapCase{Keeper::Player, -34, true}, SnapCase{Keeper::Player, -34.01f, false},
                                           SnapCase{Keeper::Player, 20, true}, SnapCase{Keeper::Opponent, 34, true},
                                           SnapCase{Keeper::Opponent, 34.01f, false}));

struct BoxCase {
  Keeper keeper;
  Vector3 ball;
  bool clockRuns;
  bool runs;
  const char* clip;  // null: whatever played before
};
std::ostream& operator<<(std::ostream& os, const BoxCase& c) {
  return os << KeeperName(c.keeper) << " ball (" << c.ball.x << ", " << c.ball.z << ")"
            << (c.clockRuns ? "" : " clock stopped");
}
class BoxPlay : public KeeperPositioning, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(BoxPlay, RunsOutAtADribbledBall) {
  const BoxCase& c = GetParam();
  GoalkeeperSave* keeper = Ready(c.keeper);
  gm->isTimeActive = c.clockRuns;
  const Vector3 at = Position(keeper);
  PlaceBall(c.ball);
  Frames();
  const Vector3 now = Position(keeper);
  if (c.runs) {
    // The direction is flattened to the ground, so the ball's height of 0.11 adds nothing to the
    // step. The keeper must cover one frame's run along it, in x and z together.
    Vector3 toBall = Normalized(Vector3(c.ball.x - at.x, 0, c.ball.z - at.z));
    ExpectNear(now - at, toBall * (SaveRules::kRunSpeed * kDt), 1e-4f);
  } else {
    ExpectNear(now, at, 1e-6f);
  }
  if (c.clip) {
    EXPECT_TRUE(Playing(keeper, c.clip));
  }
  // Also covers the rows with a null clip: whatever was playing, a keeper that holds still must
  // not show the run.
  if (!c.runs) {
    EXPECT_FALSE(Playing(keeper, kRun));
  }
}

// The rows separate three rules. The human keeper needs a running clock and a ball inside the z
// limit, the computer keeper needs the clock alone, and pg needs neither of them in these cases.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxPlay,
    ::testing::Values(BoxCase{Keeper::Player, {-45, 0.11f, 10}, true, true, kRun},
                      BoxCase{Keeper::Player, {-45, 0.11f, 15.9f}, true, true, kRun},
                      BoxCase{Keeper::Player, {-45, 0.11f, 16}, true, false, nullptr},  // only inside +-16
                      BoxCase{Keeper::Player, {-45, 0.11f, 10}, false, false, nullptr},
                      BoxCase{Keeper::Player, {-54.5f, 0.11f, 3}, true, true, kRun},  // behind the keeper
                      BoxCase{Keeper::Opponent, {45, 0.11f, 16}, true, true, kRun},  // no z limit
                      BoxCase{Keeper::Opponent, {45, 0.11f, 10}, false, false, kIdle},
                      BoxCase{Keeper::Pg, {-45, 0.11f, 10}, false, true, kRun}));  // pg ignores the clock

// A player carries the ball in the box, wide of the goal. The human keeper's
// catch can take it from him, so he runs at it; the computer keeper's cannot,
// and following the carrier would only take him out of his goal: he stays on
// his line, or runs back to it when a free ball had drawn him out.
struct CarriedCase {
  const char* name;
  Keeper keeper;
  Vector3 keeperAt;
  Vector3 carrierAt;
  // False covers both staying on the line and running back to it; the test tells them apart by
  // where the keeper starts.
  bool chases;
};
std::ostream& operator<<(std::ostream& os, const CarriedCase& c) { return os << c.name; }
class CarriedBall : public KeeperPositioning, public ::testing::WithParamInterface<CarriedCase> {};

TEST_P(CarriedBall, OnlyAKeeperWhoCanTakeItRunsAtTheCarrier) {
  const CarriedCase& c = GetParam();
  GoalkeeperSave* keeper = Ready(c.keeper);
  keeper->transform()->setPosition(c.keeperAt);
  GameObject* carrier = CreateObject("Dribbler");
  // The carrier plays against the keeper under test: a Player faces the computer keeper, a
  // ComputerPlayer the human one.
  carrier->tag = c.keeper == Keeper::Opponent ? "Player" : "ComputerPlayer";
  carrier->transform()->setPosition(c.carrierAt);
  ball->SetOwner(carrier->transform());
  ASSERT_EQ(ball->ownerPlayer.get(), carrier->transform());
  const Vector3 home = keeper->InitialPosition;
  // The nearest point of the keeper's guard stretch: home x, with z held within kGuardBand. A
  // keeper drawn far to one side is expected at the near end of that stretch, not in the middle of
  // the goal.
  const Vector3 onTheLine{home.x, 0, std::clamp(c.keeperAt.z, -SaveRules::kGuardBand, SaveRules::kGuardBand)};
  Frames(30);
  const Vector3 now = Position(keeper);
  // A chasing keeper must end more than 1 unit nearer to the carrier. The test stops there,
  // because the checks below are for a keeper that leaves him the ball.
  if (c.chases) {
    EXPECT_LT(Distance(now, c.carrierAt), Distance(c.keeperAt, c.carrierAt) - 1);
    return;
  }
  // One bound serves both cases. From 5 units off the line the keeper must be within 3 after the
  // 30 frames; starting on it gives 0 - 2, so the floor of 0.01 applies and he may not leave.
  EXPECT_LE(Distance(now, onTheLine), std::max(Distance(c.keeperAt, onTheLine) - 2, 0.01f));
  EXPECT_EQ(ball->ownerPlayer.get(), carrier->transform());
  EXPECT_FALSE(Playing(keeper, kFrontal));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CarriedBall,
    ::testing::Values(CarriedCase{"HumanKeeperRunsAtTheCarrier", Keeper::Player, {-53.5f, 0, 0}, {-50, 0, 10}, true},
                      CarriedCase{"ComputerKeeperStaysOnHisLine", Keeper::Opponent, {53.5f, 0, 0}, {52, 0, -14}, false},
                      CarriedCase{"ComputerKeeperStaysFacingAClose", Keeper::Opponent, {53.5f, 0, 0}, {51.5f, 0, 0}, false},
                      CarriedCase{"ComputerKeeperDrawnOutGoesBack", Keeper::Opponent, {50, 0, -12}, {49, 0, -16}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A turn aimed straight at a ball 3 units up would tip the keeper backward. The checks ask for a
// unit quaternion, an upright body, a level forward and feet on the ground.
TEST_F(KeeperPositioning, TurnsToABallInTheAirAboutTheVerticalOnly) {
  GoalkeeperSave* keeper = Ready(Keeper::Player);
  const Vector3 at = Position(keeper);
  PlaceBall({-45, 3, 5});  // lobbed into the box
  Frames();
  const Quaternion q = keeper->transform()->rotation();
  EXPECT_NEAR(glm::length(q), 1, 1e-5f);
  ExpectNear(keeper->transform()->up(), Vec3::up, 1e-4f);
  const Vector3 fwd = keeper->transform()->forward();
  // Running straight at the ball does not change the bearing to it, so the position from before
  // the frame still gives the right direction.
  ExpectNear(fwd, Normalized(Vector3(-45 - at.x, 0, 5 - at.z)), 1e-4f);
  EXPECT_FLOAT_EQ(Position(keeper).y, 0);
}

struct PauseCase {
  Keeper keeper;
  // Chooses which of the two foul flags is raised: PlayerMadeFoul when true, OpponentMadeFoul when
  // false.
  bool playerFoul;
  bool frozen;
};
class ThrowInPause : public KeeperPositioning, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(ThrowInPause, FreezesTheComputerKeeperOnly) {
  const PauseCase& c = GetParam();
  GoalkeeperSave* keeper = Ready(c.keeper);
  (c.playerFoul ? gm->PlayerMadeFoul : gm->OpponentMadeFoul) = true;
  // Lifted half a unit because a keeper whose update runs is set back to y = 0. Staying up there
  // shows that nothing in the frame moved him.
  const Vector3 raised = Position(keeper) + Vector3(0, 0.5f, 0);
  keeper->transform()->setPosition(raised);
  // At x = 38 on the keeper's own side and z = 2 the ball lies in the guard zone, so a keeper that
  // is not frozen changes z as well.
  PlaceBall({std::copysign(38.0f, raised.x), 0.11f, 2});  // would make it shuffle
  Frames();
  if (c.frozen) {
    ExpectNear(Position(keeper), raised, 1e-6f);  // not even grounded
  } else {
    EXPECT_FLOAT_EQ(Position(keeper).y, 0);
    EXPECT_NE(Position(keeper).z, raised.z);
  }
}

// Either flag alone must freeze the computer keeper. The human keeper's row raises the first one
// and expects him to carry on.
INSTANTIATE_TEST_SUITE_P(Flags, ThrowInPause,
                         ::testing::Values(PauseCase{Keeper::Opponent, true, true},
                                           PauseCase{Keeper::Opponent, false, true},
                                           PauseCase{Keeper::Player, true, false}));

}  // namespace
