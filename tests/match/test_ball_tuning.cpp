// The ball's body against the game's impulses: a spread of speeds under the
// cap, and a ball that rolls out rather than forever.
#include <gtest/gtest.h>

#include <cmath>

#include "match/BallScript.h"
#include "match/GameManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {
using namespace platform;

// The match scene's ball (keep in step with its scene entry).
constexpr float kMass = 100;
constexpr float kDrag = 0.2f;
constexpr float kAngularDrag = 0.2f;
constexpr float kRadius = 0.158f;  // the ball mesh's
constexpr PhysicMaterial kMaterial{0.45f, 0.6f};

// Runs the ball in a real physics world on a solid pitch, where gravity, drag and contact act on
// it, unlike the fixture with a floating ball that the other ball tests use.
class BallTuningTest : public ::testing::Test {
 protected:
  static constexpr float kDt = 1.0f / 60;

  void SetUp() override {
    Debug::SetEcho(false);
    Runtime& rt = Runtime::Get();
    rt.Reset();
    GameObject* pitch = CreateObject("Pitch");
    // The box is one unit high and centred at -0.5, which puts its top at y = 0; a ball centred at
    // kRadius then just touches it.
    pitch->transform()->setPosition({0, -0.5f, 0});
    pitch->AddComponent<BoxCollider>()->size = {300, 1, 300};
    GameObject* go = CreateObject("SoccerBall");
    go->tag = "TheSoccerBall";
    go->transform()->setPosition({0, kRadius, 0});
    body = go->AddComponent<Rigidbody>();
    body->mass = kMass;
    body->drag = kDrag;
    body->angularDrag = kAngularDrag;
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->radius = kRadius;
    sphere->material = kMaterial;
    ball = go->AddComponent<BallScript>();
    world = std::make_unique<PhysicsWorld>(rt.scene());
    // The runtime calls this hook for its physics steps, so the world has to exist before the
    // first frame is run.
    rt.hooks.physicsStep = [this] { world->Step(); };
    Frames(30);  // settled on the grass
  }
  void TearDown() override {
    // The runtime is reset while the world still exists, because its hook steps that world through
    // this fixture.
    Runtime::Get().Reset();
    world.reset();
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) Runtime::Get().Frame(kDt);
  }
  float Speed() const { return Magnitude(body->velocity()); }
  Vector3 Position() const { return ball->transform()->position(); }

  Rigidbody* body = nullptr;
  BallScript* ball = nullptr;
  std::unique_ptr<PhysicsWorld> world;
};

struct KickCase {
  const char* name;
  float impulse;
  float liftDegrees;
  // Impulse divided by the mass of 100: 1200 gives 12 units per second. It is written without the
  // cap, which the test applies itself.
  float expectedSpeed;  // just after the kick, before drag
};
class Kicks : public BallTuningTest, public ::testing::WithParamInterface<KickCase> {};

TEST_P(Kicks, LeaveAtTheirSpeedUnderTheCap) {
  const KickCase& c = GetParam();
  float lift = c.liftDegrees * kDeg2Rad;
  ball->SetFree();
  body->AddForce(Vector3(std::cos(lift), std::sin(lift), 0) * c.impulse, ForceMode::Impulse);
  Frames();
  // The full shot would leave at 25 and is expected at the cap instead. The half unit of tolerance
  // leaves room for what drag and gravity change during the one frame.
  EXPECT_NEAR(Speed(), std::min(c.expectedSpeed, BallScript::kMaxSpeed), 0.5f);
  EXPECT_LE(Speed(), BallScript::kMaxSpeed + 1e-3f);
}
INSTANTIATE_TEST_SUITE_P(Ball, Kicks,
                         ::testing::Values(KickCase{"KickOffPass", 1200, 0, 12},
                                           KickCase{"FullShot", 2500, 15, 25},
                                           KickCase{"HalfShot", 1250, 10, 12.5f},
                                           KickCase{"ShortPassOfTenUnits", 95 * 10, 0, 9.5f},
                                           KickCase{"ShortPassOfFiveUnits", 95 * 5, 0, 4.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BallTuningTest, AKickOffPassRollsOutWithinThePitch) {
  ball->SetFree();
  body->AddForce({1200, 0, 0}, ForceMode::Impulse);
  float lastX = Position().x;
  for (int second = 1; second <= 12; ++second) {
    Frames(60);
    // Equality is allowed because the ball may already have come to rest.
    EXPECT_GE(Position().x, lastX);  // it never bounces back
    lastX = Position().x;
  }
  RecordProperty("kick_off_pass_roll", std::to_string(lastX));
  // The ball starts at x = 0, so its final x is the length of the roll.
  EXPECT_GT(lastX, 20);
  EXPECT_LT(lastX, 55);
  EXPECT_LT(Speed(), 1);
  EXPECT_NEAR(Position().y, kRadius, 0.02f);  // on the grass, not through it
}

TEST_F(BallTuningTest, ATenUnitPassReachesItsReceiverStillRolling) {
  ball->SetFree();
  body->AddForce({95 * 10, 0, 0}, ForceMode::Impulse);
  int frames = 0;
  // The limit of 600 frames, ten seconds, ends the loop if the ball stops short; the time check
  // below then fails instead of the test hanging.
  while (Position().x < 10 && frames < 600) {
    Frames();
    ++frames;
  }
  RecordProperty("seconds_to_ten_units", std::to_string(frames * kDt));
  RecordProperty("speed_at_ten_units", std::to_string(Speed()));
  // Ten units in under 2.5 s means an average above 4 units per second, from a launch speed of
  // 9.5.
  EXPECT_LT(frames * kDt, 2.5f);
  EXPECT_GT(Speed(), 3);
}

}  // namespace
