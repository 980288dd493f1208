// What the ball does to itself every frame: speed cap, release when play
// stops, carrying, rolling and the ground guard.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BallFixture.h"
#include "opponents/AI_DefenderScript.h"
#include "platform/core/Statics.h"
#include "players/Player.h"

namespace {
using platform::Transform;
using platform::Vector3;

constexpr float kT = 10;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct SpeedCase {
  Vector3 velocity;
  Vector3 expected;
};
class SpeedCap : public BallFixture, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(SpeedCap, HoldsAFreeBallToTwentyInTheSameDirection) {
  body->setVelocity(GetParam().velocity);
  Frames();
  ExpectNear(body->velocity(), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(Ball, SpeedCap,
                         ::testing::Values(SpeedCase{{35, 0, 0}, {20, 0, 0}},  // a struck ball
                                           SpeedCase{{0, 0, -35}, {0, 0, -20}},
                                           SpeedCase{{0, 21, 28}, {0, 12, 16}},  // 35 along a lifted shot
                                           SpeedCase{{20, 0, 0}, {20, 0, 0}},
                                           SpeedCase{{12, 0, 5}, {12, 0, 5}}));

// Kicks land after the frame's cap; a slow frame runs several physics steps,
// and none of them may start with the ball above the cap.
class StepSpeeds : public platform::Component {
 public:
  platform::Rigidbody* body = nullptr;
  std::vector<float> seen;
  void FixedUpdate() override { seen.push_back(platform::Magnitude(body->velocity())); }
};

TEST_F(BallFixture, AtALowFrameRateAStruckBallNeverOutrunsTheCap) {
  auto* probe = platform::CreateObject("Probe")->AddComponent<StepSpeeds>();
  probe->body = body;
  Frames();
  body->setVelocity({35, 0, 0});  // as a kick between frames leaves it
  probe->seen.clear();
  platform::Runtime::Get().Frame(0.1f);
  ASSERT_GE(probe->seen.size(), 2u);
  for (float speed : probe->seen) EXPECT_LE(speed, 20 + 1e-3f);
}

TEST_F(BallFixture, WhenPlayStopsAFieldPlayerLosesTheBallWithinAFrame) {
  Transform* player = AddPlayer("Striker", "Player");
  At(kT);
  ball->SetOwner(player);
  gm->IsGameReady = false;
  Frames();
  EXPECT_FALSE(ball->ownerPlayer);
  EXPECT_EQ(ball->lastOwnerTag, "Player");
  // The release arms the pick-up delay.
  gm->IsGameReady = true;
  ball->SetOwnerIfPossible(player);
  EXPECT_FALSE(ball->ownerPlayer);
}

TEST_F(BallFixture, WhenPlayStopsAHandKeepsTheBallAtTheHand) {
  Transform* hand = AddPlayer("KeeperHand", "Hand", {-53, 1.2f, 0.5f});
  At(kT);
  ball->SetOwner(hand);
  gm->IsGameReady = false;
  Frames(3);
  EXPECT_EQ(ball->ownerPlayer.get(), hand);
  EXPECT_EQ(BallPosition(), Vector3(-53, 1.2f, 0.5f));
}

TEST_F(BallFixture, AThrowInTakerHoldsTheBallAtItsOwnPosition) {
  Transform* taker = AddPlayer("Taker", "Player", {12, 0, 37.5f}, {0, 180, 0});
  At(kT);
  ball->SetOwner(taker);
  gm->OpponentMadeFoul = true;
  Frames();
  EXPECT_EQ(ball->ownerPlayer.get(), taker);
  EXPECT_EQ(BallPosition(), Vector3(12, 0, 37.5f));
}

struct GroundCase {
  float height;
  float expected;
};
class GroundGuard : public BallFixture, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(GroundGuard, PutsABallFromUnderThePitchBackOnIt) {
  ballObject->transform()->setPosition({7, GetParam().height, -3});
  Frames();
  ExpectNear(BallPosition(), {7, GetParam().expected, -3});
}
INSTANTIATE_TEST_SUITE_P(Ball, GroundGuard,
                         ::testing::Values(GroundCase{-0.2f, 0.15f}, GroundCase{-0.1f, -0.1f},
                                           GroundCase{-0.15f, -0.15f}, GroundCase{-4, 0.15f}));

TEST_F(BallFixture, ACarriedBallSitsHalfAUnitInFrontOfItsOwnerAtItsOwnHeight) {
  Transform* player = AddPlayer("Striker", "Player", {3, 0, 4}, {0, 90, 0});  // facing +x
  At(kT);
  ball->SetOwner(player);
  Frames();
  ExpectNear(BallPosition(), {3.5f, 0.11f, 4});

  player->setPosition({-6, 0, 1});
  player->setEulerAngles({0, 180, 0});  // facing -z
  Frames();
  ExpectNear(BallPosition(), {-6, 0.11f, 0.5f});
}

TEST_F(BallFixture, APitchedOwnerDoesNotLiftTheBall) {
  Transform* player = AddPlayer("Striker", "Player", {0, 0, 0}, {-30, 0, 0});  // facing 30 degrees up
  At(kT);
  ball->SetOwner(player);
  Frames(120);
  Vector3 fwd = player->forward();
  ExpectNear(BallPosition(), {0.5f * fwd.x, 0.11f, 0.5f * fwd.z});
}

// Taken at the top of a bounce, it comes down to the owner's feet at once,
// where a tackle reaches it.
TEST_F(BallFixture, ABallTakenInTheAirSettlesToTheGround) {
  Transform* player = AddPlayer("Striker", "Player", {0, 0, 0}, {0, 90, 0});
  At(kT);
  ballObject->transform()->setPosition({0.5f, 1.6f, 0});
  ball->SetOwner(player);
  Frames(15);  // a quarter second
  EXPECT_NEAR(BallPosition().y, BallScript::kRadius, 1e-4f);
}

// A free ball at rest on something above the ground (a keeper's shoulders,
// the net's roof) rolls off toward the pitch; the top of a bounce is no rest.
TEST_F(BallFixture, AFreeBallNeverRestsAboveTheGround) {
  At(kT);
  body->useGravity = false;  // held up there as if by what it rests on
  ballObject->transform()->setPosition({-52, 2.4f, 1});
  body->setVelocity({0, 0, 0});
  Frames(5);
  EXPECT_EQ(body->velocity(), Vector3(0)) << "a moment's stop is not rest";
  Frames(13);  // resting for more than a quarter second now
  const Vector3 v = body->velocity();
  EXPECT_GT(v.x, 1) << "rolls off toward the middle of the pitch";
  EXPECT_LT(v.z, 0);
}

TEST_F(BallFixture, ACarriedBallKeepsNoSpeedOfItsOwn) {
  Transform* player = AddPlayer("Striker", "Player");
  At(kT);
  ball->SetOwner(player);
  body->setVelocity({0, -6, 3});
  Frames();
  EXPECT_EQ(body->velocity(), Vector3(0));
}

enum class Carrier { None, Player, Defender };
struct RollCase {
  const char* name;
  const char* tag;
  Carrier component;
  bool moving;
  bool rolls;
};
class Rolling : public BallFixture, public ::testing::WithParamInterface<RollCase> {};

TEST_P(Rolling, OnlyARunningCarrierRollsTheBall) {
  const RollCase& c = GetParam();
  Transform* owner = AddPlayer("Carrier", c.tag);
  // Switched off so only the flag set here speaks; a disabled component still reports it.
  if (c.component == Carrier::Player) {
    auto* p = owner->gameObject()->AddComponent<Player>();
    p->setEnabled(false);
    p->isMoving = c.moving;
  }
  if (c.component == Carrier::Defender) {
    auto* ai = owner->gameObject()->AddComponent<AI_DefenderScript>();
    ai->setEnabled(false);
    ai->isMoving = c.moving;
  }
  At(kT);
  ball->SetOwner(owner);
  platform::Quaternion before = ballObject->transform()->rotation();
  Frames();
  float turned = platform::Angle(before, ballObject->transform()->rotation());
  EXPECT_NEAR(turned, c.rolls ? BallScript::kRollDegreesPerSecond * kDt : 0, 1e-2f);
  // It rolls about the owner's right axis (+x here), so the ball's own x axis stays put.
  ExpectNear(ballObject->transform()->right(), owner->right());
  EXPECT_EQ(ball->ownerPlayer.get(), owner);  // carried all the same
}
INSTANTIATE_TEST_SUITE_P(
    Ball, Rolling,
    ::testing::Values(RollCase{"RunningPlayer", "Player", Carrier::Player, true, true},
                      RollCase{"StandingPlayer", "Player", Carrier::Player, false, false},
                      RollCase{"RunningComputerPlayer", "ComputerPlayer", Carrier::Defender, true, true},
                      RollCase{"StandingComputerPlayer", "ComputerPlayer", Carrier::Defender, false, false},
                      RollCase{"PlayerWithoutItsComponent", "Player", Carrier::None, true, false},
                      RollCase{"ComputerPlayerWithOnlyAPlayerComponent", "ComputerPlayer", Carrier::Player, true,
                               false},
                      RollCase{"RunningHand", "Hand", Carrier::Player, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallFixture, ADestroyedOwnerCountsAsNoOwner) {
  Transform* player = AddPlayer("Striker", "Player", {3, 0, 4});
  At(kT);
  ball->SetOwner(player);
  Frames();
  Vector3 where = BallPosition();
  platform::Destroy(player->gameObject());
  Frames(2);
  EXPECT_FALSE(ball->ownerPlayer);
  EXPECT_EQ(BallPosition(), where);
  EXPECT_TRUE(platform::DumpSections::Write("ball")["owner"].is_null());
  // A free ball once more: the next player may pick it up.
  Transform* other = AddPlayer("Other", "ComputerPlayer");
  At(kT + 5);
  ball->SetOwnerIfPossible(other);
  EXPECT_EQ(ball->ownerPlayer.get(), other);
}

TEST_F(BallFixture, TheDumpShowsTheBall) {
  EXPECT_TRUE(platform::DumpSections::Has("ball"));
  Transform* player = AddPlayer("Striker", "Player", {3, 0, 4}, {0, 90, 0});
  At(kT);
  ball->SetOwner(player);
  ball->isKicked = true;
  Frames();
  nlohmann::json j = platform::DumpSections::Write("ball");
  EXPECT_EQ(j["owner"], "Striker");
  EXPECT_EQ(j["lastOwnerTag"], "Player");
  EXPECT_EQ(j["isKicked"], true);
  EXPECT_NEAR(j["position"][0].get<float>(), 3.5f, 1e-4f);
  EXPECT_EQ(j["velocity"], nlohmann::json({0.0, 0.0, 0.0}));

  platform::Destroy(ballObject);
  Frames();
  EXPECT_TRUE(platform::DumpSections::Write("ball").is_null());
}

}  // namespace
