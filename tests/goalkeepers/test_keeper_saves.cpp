// Dives, reach and catches of the three save behaviours, at the bounds of
// their rows, and the hand-over to the goal kick.
#include <cmath>

#include "KeeperFixture.h"
#include "goalkeepers/KeeperSwitch.h"

namespace {
using namespace platform;
using namespace keeper_clips;

float Side(Keeper k) { return k == Keeper::Opponent ? 1.0f : -1.0f; }  // the keeper's goal end along x

class KeeperSaves : public KeeperFixture {
 protected:
  GoalkeeperSave* Ready(Keeper k) {
    GoalkeeperSave* keeper = AddKeeper(k);
    keeper->highBallRead = 1;  // every head-height shot read
    Frames();  // starting pose taken, ball far away
    At(10);    // past the ball's take-over windows and pg's catch wait
    return keeper;
  }
  static bool AnyDive(const Component* keeper) {
    for (const char* clip : {kLeftLow, kLeftHigh, kRightLow, kRightHigh})
      if (Playing(keeper, clip)) return true;
    return false;
  }
};

// --- the dive rows ----------------------------------------------------------

struct DiveCase {
  Keeper keeper;
  float across;  // ball z - keeper z
  float height;
  const char* clip;  // null: no dive
  float speed;       // toward the ball, world units per second
};
std::ostream& operator<<(std::ostream& os, const DiveCase& c) {
  return os << KeeperName(c.keeper) << " across " << c.across << " height " << c.height;
}

class DiveRows : public KeeperSaves, public ::testing::WithParamInterface<DiveCase> {};

TEST_P(DiveRows, PickTheRowAndMoveTowardTheBall) {
  const DiveCase& c = GetParam();
  GoalkeeperSave* keeper = Ready(c.keeper);
  const Vector3 at = Position(keeper);
  // Three units out from the goal: inside both reaches, outside both catch distances.
  PlaceBall({at.x - Side(c.keeper) * 3, c.height, at.z + c.across});
  ball->isKicked = c.keeper != Keeper::Pg;  // pg reacts to any ball
  Frames();

  const Vector3 now = Position(keeper);
  if (!c.clip) {
    EXPECT_FALSE(AnyDive(keeper));
    EXPECT_FLOAT_EQ(now.z, at.z);
  } else {
    EXPECT_TRUE(Playing(keeper, c.clip));
    EXPECT_NEAR(now.z - at.z, std::copysign(c.speed * kDt, c.across), 1e-4f);
  }
  EXPECT_NEAR(now.x, at.x, 1e-4f);  // dives go across the goal only
  EXPECT_EQ(ball->ownerPlayer.get(), nullptr);
}

// The human keeper faces +x, so its own left is +z; the computer keeper faces
// -x, so a ball at +z is on its right. Either way it dives toward the ball.
INSTANTIATE_TEST_SUITE_P(
    Bounds, DiveRows,
    ::testing::Values(DiveCase{Keeper::Player, 0.25f, 0.3f, nullptr, 0},  // d strictly beyond the threshold
                      DiveCase{Keeper::Player, 0.26f, 0.3f, kLeftLow, 5},
                      DiveCase{Keeper::Player, -0.25f, 0.3f, nullptr, 0},
                      DiveCase{Keeper::Player, -0.26f, 0.3f, kRightLow, 5},
                      DiveCase{Keeper::Player, 0.3f, 0.49f, kLeftLow, 5},
                      DiveCase{Keeper::Player, 0.3f, 0.6f, nullptr, 0},  // high rows need more than 0.35
                      DiveCase{Keeper::Player, 0.35f, 0.5f, nullptr, 0},
                      DiveCase{Keeper::Player, 0.36f, 0.5f, kLeftHigh, 8},  // 0.5 up is high
                      DiveCase{Keeper::Player, -0.36f, 0.6f, kRightHigh, 8},
                      // Head height close to him: a jump, stepping across toward it; farther out, the dive.
                      DiveCase{Keeper::Player, 0.5f, 1.3f, kJump, 8},
                      DiveCase{Keeper::Player, -1.0f, 1.7f, kJump, 8},
                      DiveCase{Keeper::Player, 0.05f, 1.7f, kJump, 0},  // already under it
                      DiveCase{Keeper::Player, 0.5f, 1.29f, kLeftHigh, 8},
                      DiveCase{Keeper::Player, 1.1f, 1.7f, kLeftHigh, 8},
                      DiveCase{Keeper::Opponent, 0.5f, 1.7f, kRightHigh, 2},
                      DiveCase{Keeper::Pg, -0.5f, 1.7f, kJump, 8},
                      DiveCase{Keeper::Opponent, 0.2f, 0.3f, nullptr, 0},
                      DiveCase{Keeper::Opponent, 0.21f, 0.3f, kRightLow, 2},
                      DiveCase{Keeper::Opponent, -0.21f, 0.3f, kLeftLow, 2},
                      DiveCase{Keeper::Opponent, 0.21f, 0.5f, kRightHigh, 2},
                      DiveCase{Keeper::Opponent, -0.21f, 0.5f, kLeftHigh, 2},
                      DiveCase{Keeper::Opponent, -0.2f, 0.6f, nullptr, 0},
                      DiveCase{Keeper::Pg, 0.26f, 0.3f, kLeftLow, 5},  // the first row goes by the keeper's z too
                      DiveCase{Keeper::Pg, 0.25f, 0.3f, nullptr, 0},
                      DiveCase{Keeper::Pg, -0.36f, 0.6f, kRightHigh, 8}));

// Unread, a head-height ball beside him gets the high dive as any high ball.
TEST_F(KeeperSaves, AHeadHeightBallHeDoesNotReadIsDivedAt) {
  GoalkeeperSave* keeper = Ready(Keeper::Player);
  keeper->highBallRead = 0;
  const Vector3 at = Position(keeper);
  Shot({at.x + 3, 1.7f, at.z + 0.5f});
  Frames();
  EXPECT_TRUE(Playing(keeper, kLeftHigh));
  EXPECT_FALSE(Playing(keeper, kJump));
}

TEST_F(KeeperSaves, ADiveInProgressIsNotRestartedButTheKeeperTakesTheNewRowsSpeed) {
  GoalkeeperSave* keeper = Ready(Keeper::Player);
  Vector3 at = Position(keeper);
  Shot({at.x + 3, 0.3f, at.z + 0.3f});
  Frames();
  ASSERT_TRUE(Playing(keeper, kLeftLow));
  const float into = Clips(keeper)->state(kLeftLow)->time();

  at = Position(keeper);
  Shot({at.x + 3, 0.6f, at.z + 0.5f});  // the left high row now
  Frames();
  EXPECT_TRUE(Playing(keeper, kLeftLow));
  EXPECT_FALSE(Playing(keeper, kLeftHigh));
  EXPECT_GT(Clips(keeper)->state(kLeftLow)->time(), into);
  EXPECT_NEAR(Position(keeper).z - at.z, 8 * kDt, 1e-4f);
}

// The two keepers of the match scene.
class EachKeeper : public KeeperSaves, public ::testing::WithParamInterface<Keeper> {};
INSTANTIATE_TEST_SUITE_P(Keepers, EachKeeper, ::testing::Values(Keeper::Player, Keeper::Opponent),
                         [](const auto& info) { return std::string(KeeperName(info.param)); });

TEST_P(EachKeeper, DivesOnlyAtAShot) {
  GoalkeeperSave* keeper = Ready(GetParam());
  const Vector3 at = Position(keeper);
  PlaceBall({at.x - Side(GetParam()) * 3, 0.3f, at.z + 0.3f});  // dribbled, not shot
  Frames();
  EXPECT_FALSE(AnyDive(keeper));
  EXPECT_TRUE(Playing(keeper, kRun));  // it is in the box: the keeper runs out instead
}

struct ReachCase {
  Keeper keeper;
  float out, across;  // ball offset from the keeper: toward the pitch, and across
  bool dives;
};
class ShotReach : public KeeperSaves, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(ShotReach, IsAtMostTheKeepersDistance) {
  const ReachCase& c = GetParam();
  GoalkeeperSave* keeper = Ready(c.keeper);
  const Vector3 at = Position(keeper);
  Shot({at.x - Side(c.keeper) * c.out, 0, at.z + c.across});
  Frames();
  EXPECT_EQ(AnyDive(keeper), c.dives);
}

INSTANTIATE_TEST_SUITE_P(Bounds, ShotReach,
                         ::testing::Values(ReachCase{Keeper::Player, 8, 6, true},  // exactly 10 away
                                           ReachCase{Keeper::Player, 8, 6.01f, false},
                                           ReachCase{Keeper::Opponent, 4, 3, true},  // exactly 5 away
                                           ReachCase{Keeper::Opponent, 4, 3.01f, false}));

// --- catching -------------------------------------------------------------------

struct CatchCase {
  Keeper keeper;
  float distance;
  bool caught;
};
std::ostream& operator<<(std::ostream& os, const CatchCase& c) {
  return os << KeeperName(c.keeper) << " at " << c.distance;
}
class CatchDistance : public KeeperSaves, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(CatchDistance, IsAtMostTheKeepersReach) {
  const CatchCase& c = GetParam();
  GoalkeeperSave* keeper = Ready(c.keeper);
  // Straight in front at the keeper's feet, so no dive shortens the distance.
  keeper->transform()->setPosition({0, 0, 0});
  Shot({-Side(c.keeper) * c.distance, 0, 0});
  Frames();
  if (c.caught) {
    EXPECT_EQ(ball->ownerPlayer.get(), keeper->LeftHand.get());
    EXPECT_TRUE(keeper->playStandAnimation);
    EXPECT_FLOAT_EQ(keeper->timeSinceCaught, Time::time());
    EXPECT_FALSE(ball->isKicked);
  } else {
    EXPECT_EQ(ball->ownerPlayer.get(), nullptr);
    EXPECT_FALSE(keeper->playStandAnimation);
  }
}

INSTANTIATE_TEST_SUITE_P(Bounds, CatchDistance,
                         ::testing::Values(CatchCase{Keeper::Player, 0.79f, true}, CatchCase{Keeper::Player, 0.8f, false},
                                           CatchCase{Keeper::Opponent, 2.5f, true},
                                           CatchCase{Keeper::Opponent, 2.51f, false},
                                           CatchCase{Keeper::Pg, 0.79f, true}, CatchCase{Keeper::Pg, 0.8f, false}));

struct OwnedCase {
  Keeper keeper;
  float sinceTakeOver;  // seconds since the field player took the ball by force
  enum Owner { Hand, Dribbler, Nobody } owner;
};
std::ostream& operator<<(std::ostream& os, const OwnedCase& c) {
  return os << KeeperName(c.keeper) << " " << c.sinceTakeOver << " s after the take-over";
}
class OwnedBall : public KeeperSaves, public ::testing::WithParamInterface<OwnedCase> {};

// A field player dribbles into the keeper: the human keeper starts his
// frontal save and on the next frame tries to take the ball; the computer
// keeper, whose catch cannot take it from a player, stays on guard.
TEST_P(OwnedBall, TheHumanKeeperTakesItAfterTheCoolDownTheComputerKeeperNever) {
  const OwnedCase& c = GetParam();
  GoalkeeperSave* keeper = Ready(c.keeper);
  const float side = Side(c.keeper);
  GameObject* dribbler = CreateObject("Dribbler");
  dribbler->tag = c.keeper == Keeper::Opponent ? "Player" : "ComputerPlayer";
  dribbler->transform()->setPosition(Position(keeper) - Vector3(side * 1.1f, 0, 0));
  dribbler->transform()->setEulerAngles({0, side > 0 ? 90.0f : 270.0f, 0});  // facing the keeper
  ball->SetOwner(dribbler->transform());
  ASSERT_EQ(ball->ownerPlayer.get(), dribbler->transform());
  At(Time::time() + c.sinceTakeOver - 2 * kDt);
  Frames();
  if (c.keeper == Keeper::Player) {
    ASSERT_TRUE(Playing(keeper, kFrontal));
    ASSERT_TRUE(keeper->anim);
  }
  Frames();

  Transform* expected = c.owner == OwnedCase::Hand       ? keeper->LeftHand.get()
                        : c.owner == OwnedCase::Dribbler ? dribbler->transform()
                                                         : nullptr;
  EXPECT_EQ(ball->ownerPlayer.get(), expected);
}

INSTANTIATE_TEST_SUITE_P(CoolDown, OwnedBall,
                         ::testing::Values(OwnedCase{Keeper::Player, 2.5f, OwnedCase::Hand},
                                           // The human keeper clears the owner first: inside the
                                           // cool-down the ball is left free.
                                           OwnedCase{Keeper::Player, 1.0f, OwnedCase::Nobody},
                                           OwnedCase{Keeper::Opponent, 2.5f, OwnedCase::Dribbler},
                                           OwnedCase{Keeper::Opponent, 30, OwnedCase::Dribbler}));

TEST_P(EachKeeper, StopsPlayOnTheFrameAfterACatchAndGoesToTheGoalKick) {
  const Keeper k = GetParam();
  GoalkeeperSave* keeper = Ready(k);
  gm->IsGameReady = true;
  const Vector3 at = Position(keeper);
  Shot({at.x - Side(k) * 0.5f, 0.3f, at.z + 0.3f});
  Frames();
  ASSERT_EQ(ball->ownerPlayer.get(), keeper->LeftHand.get()) << "caught in the frame of the dive";
  EXPECT_TRUE(gm->IsGameReady);

  Frames();
  EXPECT_FALSE(gm->IsGameReady);
  EXPECT_EQ(LogCount("game not ready"), k == Keeper::Player ? 1 : 0);
  EXPECT_EQ(ball->ownerPlayer.get(), nullptr);
  EXPECT_FALSE(ball->isKicked);
  EXPECT_FALSE(keeper->enabled());
  EXPECT_TRUE(KickOf(keeper)->enabled());
}

TEST_P(EachKeeper, PlaysTheFrontalSaveClipAtEverySave) {
  const Keeper k = GetParam();
  GoalkeeperSave* keeper = Ready(k);
  for (int save = 0; save < 2; ++save) {
    SCOPED_TRACE(save);
    PlaceBall(Position(keeper) - Vector3(Side(k) * 0.6f, 0, 0));  // rolled into the keeper
    Frames();
    EXPECT_TRUE(Playing(keeper, kFrontal));
    Frames();
    ASSERT_EQ(ball->ownerPlayer.get(), keeper->LeftHand.get());
    Frames();  // hand-over
    ASSERT_FALSE(keeper->enabled());
    EXPECT_FALSE(keeper->anim);
    // The goal kick is done: back to saving, past the ball's cool-down.
    ResumeSaves(keeper->gameObject(), keeper->rules().end);
    Clips(keeper)->Stop();
    At(Time::time() + 3);
  }
}

TEST_F(KeeperSaves, PgHoldsTheBallTwoSecondsAndPicksItUp) {
  GoalkeeperSave* keeper = Ready(Keeper::Pg);
  gm->IsGameReady = true;
  Shot(Position(keeper) + Vector3(0.5f, 0, 0));
  Frames();
  ASSERT_EQ(ball->ownerPlayer.get(), keeper->LeftHand.get());
  const float caught = keeper->timeSinceCaught;

  Frames();
  EXPECT_FALSE(gm->IsGameReady);
  EXPECT_EQ(LogCount("game not ready"), 0);
  EXPECT_TRUE(Playing(keeper, kPickUp));
  EXPECT_FALSE(keeper->playStandAnimation);

  // Held until more than two seconds have passed.
  while (Time::time() + kDt - caught <= 2) Frames();
  EXPECT_EQ(ball->ownerPlayer.get(), keeper->LeftHand.get());
  EXPECT_FALSE(KickOf(keeper)->enabled());
  Frames();
  EXPECT_EQ(ball->ownerPlayer.get(), nullptr);
  EXPECT_TRUE(KickOf(keeper)->enabled());
  EXPECT_TRUE(keeper->enabled()) << "pg stays on through the goal kick";
}

TEST_F(KeeperSaves, PgWaitsTwoSecondsBetweenCatches) {
  GoalkeeperSave* keeper = Ready(Keeper::Pg);
  keeper->timeSinceCaught = Time::time() + kDt - 2;  // a catch just under two seconds ago by the next frame
  Shot(Position(keeper) + Vector3(0.5f, 0, 0));
  Frames();
  EXPECT_EQ(ball->ownerPlayer.get(), nullptr);
  Frames();
  EXPECT_EQ(ball->ownerPlayer.get(), keeper->LeftHand.get());
}

}  // namespace
