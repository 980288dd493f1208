// Teammates off the ball: the spots they pick by position, and home while
// play waits.
#include <cmath>
#include <optional>

#include "players/PlayerFixture.h"

namespace {
using platform::Vector3;

class PlayerTeammatesTest : public PlayerFixture {
 protected:
  // The controllable player holds the ball on the centre spot.
  void SetUpHolder() {
    Player* holder = AddPlayer({-0.5f, 0, 0}, PlayerType::AttackerLeft, "Holder");
    Give(holder);
  }
};

struct SpotCase {
  const char* name;
  PlayerType type;
  Vector3 at;
  std::optional<float> newX;  // none: it keeps its spot
  float laneMin = 0, laneMax = 0;
};

TEST_F(PlayerTeammatesTest, EachPositionPicksItsNextSpotFromTheBall) {
  const SpotCase cases[] = {
      {"attacker left, ball ahead", PlayerType::AttackerLeft, {-10, 0, 10}, 10.0f, 5, 36},
      {"attacker right, ball ahead", PlayerType::AttackerRight, {-10, 0, -10}, 10.0f, -36, -5},
      {"attacker, ball behind but far", PlayerType::AttackerLeft, {20, 0, 10}, 10.0f, 5, 36},
      {"attacker, ball behind and near", PlayerType::AttackerLeft, {10, 0, 10}, std::nullopt},
      {"midfielder left, ball behind", PlayerType::MidFielderLeft, {10, 0, 10}, -10.0f, 5, 36},
      {"midfielder right, ball behind", PlayerType::MidFielderRight, {10, 0, -10}, -10.0f, -36, -5},
      {"midfielder, ball ahead and near", PlayerType::MidFielderLeft, {-10, 0, 5}, std::nullopt},
      {"defender left, ball behind", PlayerType::DefenderLeft, {10, 0, 10}, -20.0f, 5, 36},
      {"defender right, ball behind", PlayerType::DefenderRight, {10, 0, -10}, -20.0f, -36, -5},
      {"defender, ball ahead but beyond 25", PlayerType::DefenderLeft, {-30, 0, 0}, -20.0f, 5, 36},
      {"defender, ball ahead within 25", PlayerType::DefenderRight, {-20, 0, -5}, std::nullopt},
  };
  for (const SpotCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    SetUpHolder();
    Player* mate = AddPlayer(c.at, c.type, "Mate");
    Frames();
    if (c.newX) {
      EXPECT_NEAR(mate->targetPosition.x, *c.newX, 1e-3f);
      EXPECT_EQ(mate->targetPosition.y, 0);
      EXPECT_GE(mate->targetPosition.z, c.laneMin);
      EXPECT_LE(mate->targetPosition.z, c.laneMax);
      EXPECT_TRUE(mate->isMoving);
      Frames();
      EXPECT_TRUE(Playing(mate, Player::kRun));
    } else {
      ExpectAt(mate->targetPosition, c.at);
      ExpectAt(Position(mate), c.at);
      EXPECT_FALSE(mate->isMoving);
      EXPECT_TRUE(Playing(mate, Player::kIdle));
    }
    TearDown();
  }
}

// A teammate runs 5 x 0.65 metres per second to its spot and, once there,
// turns to the ball.
TEST_F(PlayerTeammatesTest, ATeammateRunsToItsSpotAndFacesTheBall) {
  SetUpHolder();
  Player* mate = AddPlayer({-10, 0, 20}, PlayerType::MidFielderLeft, "Mate");
  Frames();
  mate->targetPosition = {-10, 0, 10};
  Run(1);
  EXPECT_NEAR(Position(mate).z, 20 - 3.25f, 0.06f);
  Run(3);
  ExpectAt(mate->targetPosition, {-10, 0, 10});
  EXPECT_LE(platform::Distance(Position(mate), {-10, 0, 10}), 1.0f);
  // Facing the ball from where it stopped.
  const Vector3 toBall = ballObject->transform()->position() - Position(mate);
  EXPECT_NEAR(platform::DeltaAngle(Yaw(mate), std::atan2(toBall.x, toBall.z) * platform::kRad2Deg), 0, 0.01f);
}

// Defenders stay tied to home: a spot more than 42 from home is dropped.
TEST_F(PlayerTeammatesTest, ADefenderSentTooFarGoesHome) {
  SetUpHolder();
  Player* mate = AddPlayer({-30, 0, 10}, PlayerType::DefenderLeft, "Mate");
  Frames();
  mate->targetPosition = {15, 0, 10};  // 45 from home
  Frames();
  ExpectAt(mate->targetPosition, {-30, 0, 10});
}

// While play waits everyone walks home, whatever spot they had.
TEST_F(PlayerTeammatesTest, WhilePlayWaitsTeammatesWalkHome) {
  SetUpHolder();
  Player* mate = AddPlayer({-20, 0, 10}, PlayerType::AttackerLeft, "Mate");
  Frames();
  mate->transform()->setPosition({-5, 0, 20});
  gm->IsGameReady = false;
  Run(6);
  ExpectAt(mate->targetPosition, {-20, 0, 10});
  EXPECT_LE(platform::Distance(Position(mate), {-20, 0, 10}), 1.0f);
  EXPECT_TRUE(Playing(mate, Player::kIdle));
}

}  // namespace
