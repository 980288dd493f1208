// A kicked ball runs at up to impulse / mass (about 80 units/s) on its first
// step: 1.6 units, far more than a thin wall or trigger.
#include <algorithm>

#include "PhysicsFixture.h"

namespace platform::testing {
namespace {

using FastBodyTest = PhysicsTest;

struct Shot {
  const char* what;
  Vector3 start, velocity;
};
// Straight at it, and at an angle with gravity on; the steps' end points
// never overlap the wall, so only a sweep can see it.
const Shot kShots[] = {
    {"straight", {-2.0f, 1, 0}, {80, 0, 0}},
    {"angled", {-2.0f, 1, -1.0f}, {76, 4, 25}},
};

TEST_F(FastBodyTest, BallAt80DoesNotTunnelThroughAThinWall) {
  for (const Shot& s : kShots) {
    SCOPED_TRACE(s.what);
    SetUp();
    BoxCollider* wall = Box("Wall", {0, 1, 0}, {0.1f, 10, 10});
    wall->material.bounciness = 0.6f;
    Rigidbody* ball = Ball("Ball", s.start);
    ball->GetComponent<SphereCollider>()->material.bounciness = 0.6f;
    ball->setVelocity(s.velocity);
    Record(ball->gameObject());
    float maxX = -100;
    for (int i = 0; i < 30; ++i) {
      world->Step();
      maxX = std::max(maxX, ball->position().x);
    }
    EXPECT_LE(maxX, -0.05f - 0.11f + 0.01f) << "the ball stays on its side";
    EXPECT_LT(ball->velocity().x, -0.5f * 0.6f * s.velocity.x) << "and bounces back with its material";
    EXPECT_EQ(std::count(log.begin(), log.end(), "Ball hit Wall"), 1);
    TearDown();
  }
}

TEST_F(FastBodyTest, BallAt80CrossingAThinTriggerEntersAndExitsOnce) {
  for (const Shot& s : kShots) {
    SCOPED_TRACE(s.what);
    SetUp();
    BoxCollider* line = Box("GoalLine", {0, 1, 0}, {0.1f, 10, 10}, true);
    Record(line->gameObject());
    Rigidbody* ball = Ball("Ball", s.start);
    ball->setVelocity(s.velocity);
    Steps(10);
    EXPECT_GT(ball->position().x, 2) << "a trigger does not stop the ball";
    EXPECT_EQ(log, (std::vector<std::string>{"GoalLine enter Ball", "GoalLine exit Ball"}));
    TearDown();
  }
}

TEST_F(FastBodyTest, FastBallRollingOnTheGroundKeepsRolling) {
  // The sweep must not catch on the surface the ball rolls along.
  Ground();
  Rigidbody* ball = Ball("Ball", {0, 0.11f, 0});
  Steps(5);
  ball->setVelocity({20, 0, 0});
  ball->setAngularVelocity({0, 0, -20 / 0.11f});  // rolling, not sliding
  Steps(25);
  EXPECT_NEAR(ball->position().x, 10, 0.3f);
  EXPECT_NEAR(ball->position().y, 0.11f, 0.01f);
}

}  // namespace
}  // namespace platform::testing
