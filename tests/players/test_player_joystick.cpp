// Steering the controllable player with the virtual joystick and the keys.
#include "players/PlayerFixture.h"

namespace {
using platform::Vector3;

class PlayerJoystickTest : public PlayerFixture {};

struct StickCase {
  const char* name;
  bool firstHalf;
  bool ready;
  float h, v;
  bool turns;
  float yaw;          // when it turns
  Vector3 direction;  // of the run, when it turns
};

TEST_F(PlayerJoystickTest, TheStickTurnsAndRunsThePlayer) {
  const StickCase cases[] = {
      {"up, first half", true, true, 0, 1, true, 0, {0, 0, 1}},
      {"right, first half", true, true, 1, 0, true, 90, {1, 0, 0}},
      {"down-left, first half", true, true, -0.7f, -0.7f, true, 225, {-0.7071f, 0, -0.7071f}},
      {"up, second half", false, true, 0, 1, true, 180, {0, 0, -1}},
      {"right, second half", false, true, 1, 0, true, 270, {-1, 0, 0}},
      {"inside the dead zone", true, true, 0.08f, -0.1f, false, 0, {}},
      {"play stopped", true, false, 1, 1, false, 0, {}},
      {"play stopped, second half", false, false, -1, 0, false, 0, {}},
  };
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    gm->IsFirstHalf = c.firstHalf;
    gm->IsGameReady = c.ready;
    Player* p = AddPlayer({-2, 0, 0});
    Give(p);
    Frames();  // first frame: in place, holding the ball
    const Vector3 start = Position(p);
    platform::InputFeed::SetJoystick(c.h, c.v);
    Frames();  // runs along its old facing, then turns
    const Vector3 turned = Position(p);
    Run(1);
    if (c.turns) {
      EXPECT_NEAR(platform::DeltaAngle(Yaw(p), c.yaw), 0, 0.01f);
      // 5 x 0.65 metres per second
      ExpectAt(Position(p) - turned, c.direction * 3.25f, 0.06f);
      EXPECT_TRUE(p->isMoving);
      EXPECT_TRUE(Playing(p, Player::kRun));
    } else {
      ExpectAt(Position(p), start);
      EXPECT_NEAR(Yaw(p), 90, 0.01f);
      EXPECT_FALSE(p->isMoving);
    }
    TearDown();
  }
}

// During the shot's wind-up the stick still aims but does not carry the player on.
TEST_F(PlayerJoystickTest, DuringAShotTheStickOnlyTurns) {
  Player* p = AddPlayer({-2, 0, 0});
  Give(p);
  Frames();
  platform::InputFeed::SetJoystick(0, 1);
  p->StartSequence(p->KickTheBall());
  const Vector3 at = Position(p);
  Frames(5);
  ExpectAt(Position(p), at);
  EXPECT_NEAR(Yaw(p), 0, 0.01f);
}

TEST_F(PlayerJoystickTest, KeysRunAlongTheFacingAndTurn) {
  Player* p = AddPlayer({-2, 0, 0});
  Give(p);
  Frames();
  platform::InputFeed::KeyDown("up");
  Run(1);  // the axis takes a third of a second to reach 1
  const Vector3 before = Position(p);
  Run(1);
  ExpectAt(Position(p) - before, {3.25f, 0, 0}, 0.06f);
  platform::InputFeed::KeyUp("up");
  platform::InputFeed::KeyDown("right");
  Run(0.5f);
  // 20 x moveSpeed degrees per second once the axis is past zero
  float turned = platform::DeltaAngle(90, Yaw(p));
  EXPECT_GT(turned, 45);
  EXPECT_LT(turned, 51);
}

}  // namespace
