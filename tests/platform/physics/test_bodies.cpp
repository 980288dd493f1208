// Rigid bodies: gravity and rest, forces, drag, script moves, the push hook.
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/core/DebugActions.h"

namespace platform::testing {
namespace {

using BodyTest = PhysicsTest;

// The ground's top is y = 0, so a resting ball has its centre one radius up, at 0.11. The x check
// shows that it does not drift sideways while settling.
TEST_F(BodyTest, DroppedBallComesToRestAtItsRadius) {
  Ground();
  Rigidbody* ball = Ball("Ball", {0, 2, 0}, 0.11f);
  Steps(150);  // three seconds
  EXPECT_NEAR(ball->position().y, 0.11f, 0.005f);
  EXPECT_NEAR(ball->position().x, 0, 1e-3f);
  EXPECT_LT(glm::length(ball->velocity()), 0.05f);
}

TEST_F(BodyTest, ForceModesChangeVelocityAsDocumented) {
  // Worked with mass 0.5 and a 0.02 s step. An impulse of 10 gives 10 / 0.5 = 20 at once, and
  // VelocityChange ignores the mass. Force and Acceleration wait for the step: 20 * 0.02 = 0.4
  // with the mass, 10 * 0.02 = 0.2 without it.
  struct Case {
    ForceMode mode;
    float mass;
    Vector3 input;
    Vector3 atOnce;     // velocity right after the call
    Vector3 afterStep;  // velocity after one fixed step (no gravity)
  };
  const float dt = 0.02f;
  const Case cases[] = {
      {ForceMode::Impulse, 0.5f, {10, 0, 0}, {20, 0, 0}, {20, 0, 0}},
      {ForceMode::VelocityChange, 0.5f, {10, 0, 0}, {10, 0, 0}, {10, 0, 0}},
      {ForceMode::Force, 0.5f, {10, 0, 0}, {0, 0, 0}, {20 * dt, 0, 0}},
      {ForceMode::Acceleration, 0.5f, {0, 0, 10}, {0, 0, 0}, {0, 0, 10 * dt}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody* rb = Ball("Ball", {0, 5, 0}, 0.1f, c.mass);
    rb->useGravity = false;
    world->Step();  // in the world, at rest
    rb->AddForce(c.input, c.mode);
    EXPECT_NEAR(glm::length(rb->velocity() - c.atOnce), 0, 1e-5f);
    Vector3 before = rb->position();
    world->Step();
    EXPECT_NEAR(glm::length(rb->velocity() - c.afterStep), 0, 1e-4f);
    // The position moves by the new velocity, not the old one. In the Force case the ball travels
    // 0.4 * 0.02 = 0.008 in the very step that speeds it up.
    EXPECT_NEAR(glm::length(rb->position() - (before + c.afterStep * dt)), 0, 1e-4f);
    // The next case puts its ball at the same spot, so this one must be out of the way.
    rb->gameObject()->SetActive(false);
  }
}

TEST_F(BodyTest, ImpulseOnAKickedBallMovesItAtJOverM) {
  // A shot: 2500 x charge on a ball; the first step after it runs at J / m.
  Ground();
  Rigidbody* ball = Ball("Ball", {0, 0.11f, 0}, 0.11f, 40);
  // Lets the ball settle on the ground before the shot.
  Steps(10);
  ball->AddForce({3200, 0, 0}, ForceMode::Impulse);
  EXPECT_FLOAT_EQ(ball->velocity().x, 80);
  float x0 = ball->position().x;
  world->Step();
  // 3200 / 40 = 80 units a second, so one step covers 1.6. The tolerance leaves room for a small
  // loss from contact with the ground.
  EXPECT_NEAR(ball->position().x - x0, 80 * 0.02f, 0.02f);
}

TEST_F(BodyTest, KinematicBodyIgnoresForcesAndGravity) {
  Rigidbody* rb = Ball("Keeper", {0, 3, 0});
  rb->isKinematic = true;
  // Applied before the body's first step, so the impulse must not be stored up and released later
  // either.
  rb->AddForce({100, 0, 0}, ForceMode::Impulse);
  Steps(20);
  EXPECT_EQ(rb->velocity(), Vector3(0));
  // Exact equality on purpose: nothing may nudge a kinematic body, not even by rounding.
  EXPECT_EQ(rb->position(), Vector3(0, 3, 0));
}

TEST_F(BodyTest, DragSlowsByOneMinusDragDtEachStep) {
  for (float drag : {0.0f, 0.5f, 3.0f}) {
    SCOPED_TRACE(drag);
    Rigidbody* rb = Ball("Ball", {0, 5, 0});
    rb->useGravity = false;
    rb->drag = drag;
    rb->setVelocity({10, 0, 0});
    const int steps = 50;
    Steps(steps);
    // Each step multiplies the speed by 1 - drag * 0.02. A drag of 0.5 gives 0.99 to the 50th,
    // leaving about 6.05 of 10; a drag of 3 gives 0.94 to the 50th, leaving about 0.45.
    float expected = 10 * std::pow(1 - drag * 0.02f, static_cast<float>(steps));
    EXPECT_NEAR(rb->velocity().x, expected, expected * 1e-3f + 1e-4f);
    rb->gameObject()->SetActive(false);
  }
}

TEST_F(BodyTest, AngularDragSlowsTheSpin) {
  Rigidbody* rb = Ball("Ball", {0, 5, 0});
  rb->useGravity = false;
  rb->angularDrag = 1;
  rb->setAngularVelocity({0, 4, 0});
  Steps(50);
  // The same rule for spin: 4 * 0.98 to the 50th is about 1.46.
  EXPECT_NEAR(rb->angularVelocity().y, 4 * std::pow(0.98f, 50.0f), 0.01f);
}

TEST_F(BodyTest, BodyMovedByItsTransformIsWhereTheScriptPutItAfterTheStep) {
  Rigidbody* dynamic = Ball("Ball", {0, 5, 0});
  dynamic->useGravity = false;
  Rigidbody* kinematic = Ball("Player", {3, 0, 0});
  kinematic->isKinematic = true;
  // The world has stepped both bodies by now, so the writes below must replace poses it already
  // knows.
  Steps(2);
  dynamic->transform()->setPosition({4, 5, 2});
  kinematic->transform()->setPosition({-6, 0, 1});
  kinematic->transform()->setEulerAngles({0, 90, 0});
  world->Step();
  // The ball has no speed and no gravity, so the step has to leave it exactly at the written
  // position.
  EXPECT_EQ(dynamic->position(), Vector3(4, 5, 2));
  EXPECT_EQ(kinematic->position(), Vector3(-6, 0, 1));
  EXPECT_NEAR(kinematic->transform()->eulerAngles().y, 90, 1e-3f);
  // A moving body carries on from the new spot, at the speed it had.
  dynamic->setVelocity({1, 0, 0});
  dynamic->transform()->setPosition({0, 5, 0});
  world->Step();
  // One step from the new x of 0 at speed 1 is 0.02. Carrying on from the old spot would give
  // about 4.02.
  EXPECT_NEAR(dynamic->position().x, 0.02f, 1e-5f);
}

TEST_F(BodyTest, CarriedBallFollowsItsCarrierThroughFrames) {
  // The carrier writes the ball's transform every frame, as possession does.
  struct Carry : Component {
    Rigidbody* ball = nullptr;
    float x = 0;
    void Update() override {
      x += 0.1f;
      // Only x and z are dictated. Writing back the body's own y leaves its height to gravity and
      // the ground, which the check after the loop relies on.
      ball->transform()->setPosition({x, ball->position().y, 0});
    }
  };
  Ground();
  Rigidbody* ball = Ball("Ball", {0, 0.11f, 0});
  auto* carry = Object("Carrier", {0, 0, 0})->AddComponent<Carry>();
  carry->ball = ball;
  for (int i = 0; i < 120; ++i) {
    Runtime::Get().Frame(1.0f / 60);
    // Checked after each frame, so the ball may not lag behind its carrier even once.
    ASSERT_FLOAT_EQ(ball->position().x, carry->x);
  }
  EXPECT_NEAR(ball->position().y, 0.11f, 0.01f);
  EXPECT_NEAR(ball->velocity().x, 0, 1e-4f);  // teleports give no speed
}

TEST_F(BodyTest, KinematicPlayerPushesTheBall) {
  Rigidbody* ball = Ball("Ball", {0.5f, 1, 0}, 0.11f);
  ball->useGravity = false;
  Rigidbody* player = Ball("Player", {0, 1, 0}, 0.5f);
  player->isKinematic = true;
  Steps(10);
  // The centres start 0.5 apart, but the radii add up to 0.5 + 0.11 = 0.61, so the two overlap by
  // 0.11. Only the ball can give way, and it must end almost clear of the player.
  EXPECT_GT(ball->position().x, 0.6f - 0.01f);  // pushed out of the player
}

TEST_F(BodyTest, AddingOrRemovingABodyMakesItsCollidersMoveOrStay) {
  Ground();
  GameObject* crate = Object("Crate", {0, 3, 0});
  crate->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
  Steps(10);
  EXPECT_EQ(crate->transform()->position().y, 3) << "a static collider stays put";
  auto* rb = crate->AddComponent<Rigidbody>();
  Steps(100);
  // Half the crate's height of 0.5, as it rests on y = 0.
  EXPECT_NEAR(crate->transform()->position().y, 0.25f, 0.01f) << "with a body it falls";
  // Upward speed given just before the removal: if the crate were still simulated, it would leave
  // the ground in the next ten steps.
  rb->setVelocity({0, 5, 0});
  Destroy(rb);
  // Destroy() is deferred, and no Runtime frame runs here to carry it out, so the scene is told to
  // do it now.
  Runtime::Get().scene().processDestroyed();
  Steps(10);
  EXPECT_NEAR(crate->transform()->position().y, 0.25f, 0.01f) << "static again";
  EXPECT_EQ(world->bodyCount(), 0);
  // The ground's and the crate's colliders both remain; only the body is gone.
  EXPECT_EQ(world->colliderCount(), 2);
}

TEST_F(BodyTest, PushHookSetsTheVelocityForTheNextStep) {
  Physics::InstallPushHook();
  Rigidbody* ball = Ball("Ball", {0, 5, 0});
  ball->useGravity = false;
  GameObject* plain = Object("Flag", {0, 0, 0});
  // The hook's result tells whether the object took the push: true for the ball, false for the
  // flag, which has no Rigidbody.
  ASSERT_TRUE(PushVelocityHook()(ball->gameObject(), {0, 0, 6}));
  EXPECT_FALSE(PushVelocityHook()(plain, {0, 0, 6}));
  world->Step();
  EXPECT_NEAR(ball->position().z, 6 * 0.02f, 1e-5f);
  // Takes the hook out again, so tests that run later do not find it installed.
  PushVelocityHook() = nullptr;
}

TEST_F(BodyTest, BadBodyValuesAreClampedWithOneError) {
  Ground();
  Rigidbody* ball = Ball("Ball", {0, 1, 0});
  ball->mass = 0;
  ball->drag = -2;
  Steps(5);
  // The stepped world writes the replacement mass back into the component, where the test can read
  // it.
  EXPECT_EQ(ball->mass, 1);
  ball->setVelocity({NAN, 0, 0});
  ball->AddForce({INFINITY, 0, 0}, ForceMode::Impulse);
  // Read before any further step, so the two calls themselves must keep NaN and infinity out of
  // the velocity.
  EXPECT_TRUE(Finite(ball->velocity()));
  // A transform write does not pass through the body's setters, so the bad position is only dealt
  // with during the steps.
  ball->transform()->setPosition({NAN, 1, 0});
  Steps(5);
  EXPECT_TRUE(Finite(ball->position())) << "physics put its own pose back";
  EXPECT_TRUE(Finite(ball->velocity()));
  ASSERT_FALSE(Errors().empty());
  // The message quotes the object's name, so whoever reads the log can find the body concerned.
  EXPECT_NE(Errors()[0].find("\"Ball\""), std::string::npos) << Errors()[0];
  EXPECT_LE(Errors().size(), 2u);  // once for the body, once for its pose
}

}  // namespace
}  // namespace platform::testing
