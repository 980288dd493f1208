// The net bulge: while a "Ball"-tagged collider is in a goal's trigger, the
// net's vertices near it on its inner side are drawn toward it.
#include <gtest/gtest.h>

#include <memory>

#include "content/Goal.h"
#include "match/Goal_Script.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "test_clock_fixture.h"

namespace {
using platform::Vector3;

struct NetCase {
  const char* name;
  float x, yaw;  // the goal's line and turn, as the layout places them
};
class NetBulge : public MatchFlowTest, public ::testing::WithParamInterface<NetCase> {
 protected:
  void SetUp() override {
    MatchFlowTest::SetUp();
    const NetCase& c = GetParam();
    side = c.x > 0 ? 1.0f : -1.0f;
    goalObject = platform::CreateObject("Goal");
    goalObject->transform()->setPosition({c.x, 0, 0});
    goalObject->transform()->setEulerAngles({0, c.yaw, 0});
    platform::GameObject* netObject = platform::CreateObject("Net", goalObject->transform());
    renderer = netObject->AddComponent<platform::MeshRenderer>();
    renderer->SetMesh(std::make_shared<platform::Mesh>(content::BuildNet()));
    net = goalObject->AddComponent<Goal_Script>();
    net->red = renderer;

    MakeBall();
    contact = platform::CreateObject("NetContact", ballObject->transform());
    contact->tag = "Ball";
    contactCollider = contact->AddComponent<platform::SphereCollider>();
    contactCollider->isTrigger = true;
    body->drag = 0.25f;
    Frames();
    rest = renderer->EditableMesh()->vertices();
  }
  // A point `depth` behind the goal line, measured into the goal.
  Vector3 InGoal(float depth, float height, float across = 0) const {
    return {GetParam().x + side * depth, height, across};
  }
  std::vector<Vector3> Now() const { return renderer->EditableMesh()->vertices(); }
  size_t MovedCount() const {
    size_t n = 0;
    auto now = Now();
    for (size_t i = 0; i < now.size(); ++i) n += now[i] != rest[i];
    return n;
  }
  Vector3 World(Vector3 local) const { return renderer->transform()->TransformPoint(local); }

  float side = 1;
  platform::GameObject* goalObject = nullptr;
  platform::MeshRenderer* renderer = nullptr;
  Goal_Script* net = nullptr;
  platform::GameObject* contact = nullptr;
  platform::SphereCollider* contactCollider = nullptr;
  std::vector<Vector3> rest;
};

TEST_P(NetBulge, DrawsNearbyVerticesTowardTheBallPressedIntoIt) {
  const Vector3 at = InGoal(1.5f, 0.6f);  // just inside the back of the net
  ballObject->transform()->setPosition(at);
  net->OnTriggerStay(*contactCollider);
  auto now = Now();
  ASSERT_GT(MovedCount(), 0u);
  for (size_t i = 0; i < now.size(); ++i) {
    const float before = platform::Distance(World(rest[i]), at);
    if (now[i] == rest[i]) continue;
    EXPECT_LT(before, 3.0f) << i;  // only within reach
    // Moved straight toward the ball, by the share the distance gives.
    const Vector3 expected = World(rest[i]) + (at - World(rest[i])) / (before + 0.1f);
    ExpectNear(World(now[i]), expected, 1e-3f);
  }
  EXPECT_FLOAT_EQ(body->drag, 3);
}

TEST_P(NetBulge, LeavesTheNetAloneBeyondReach) {
  ballObject->transform()->setPosition(InGoal(-4, 0.6f));  // out on the pitch
  net->OnTriggerStay(*contactCollider);
  EXPECT_EQ(MovedCount(), 0u);
  EXPECT_FLOAT_EQ(body->drag, 0.25f);
}

// The back of the net leans from the roof (1 deep) to the ground (2 deep):
// at knee height it stands about 1.74 behind the line.
TEST_P(NetBulge, OnlyWhereTheBallIsOnTheInnerSide) {
  size_t nearest = 0;
  for (size_t i = 0; i < rest.size(); ++i)
    if (platform::Distance(World(rest[i]), InGoal(1.74f, 0.6f)) < platform::Distance(World(rest[nearest]), InGoal(1.74f, 0.6f)))
      nearest = i;
  const std::pair<float, bool> cases[] = {{1.5f, true}, {2.0f, false}};  // inside, then just behind it
  for (auto [depth, moves] : cases) {
    SCOPED_TRACE(depth);
    ballObject->transform()->setPosition(InGoal(depth, 0.6f));
    net->OnTriggerStay(*contactCollider);
    EXPECT_EQ(Now()[nearest] != rest[nearest], moves);
  }
}

TEST_P(NetBulge, OnlyForObjectsTaggedBall) {
  ballObject->transform()->setPosition(InGoal(1.5f, 0.6f));
  net->OnTriggerStay(*ballCollider);  // the match ball's own collider is tagged "TheSoccerBall"
  EXPECT_EQ(MovedCount(), 0u);
}

TEST_P(NetBulge, SpringsBackAndFreesTheBallWhenItLeaves) {
  ballObject->transform()->setPosition(InGoal(1.5f, 0.6f));
  net->OnTriggerEnter(*contactCollider);
  net->OnTriggerStay(*contactCollider);
  ASSERT_GT(MovedCount(), 0u);
  net->OnTriggerExit(*contactCollider);
  EXPECT_EQ(MovedCount(), 0u);
  EXPECT_FLOAT_EQ(body->drag, 0.25f);
}

// Through the physics world: the ball's trigger child in the goal's trigger.
TEST_P(NetBulge, BulgesWhileTheBallLiesInTheGoal) {
  auto* volume = goalObject->AddComponent<platform::BoxCollider>();
  volume->isTrigger = true;
  volume->center = {content::GoalDims::Depth / 2, content::GoalDims::Height / 2, 0};
  volume->size = {content::GoalDims::Depth, content::GoalDims::Height, 2 * content::GoalDims::HalfWidth};
  platform::PhysicsWorld world(platform::Runtime::Get().scene());
  platform::Runtime::Get().hooks.physicsStep = [&world] { world.Step(); };
  ballObject->transform()->setPosition(InGoal(1.5f, 0.6f));
  Run(0.1f);
  EXPECT_GT(MovedCount(), 0u);
  EXPECT_FLOAT_EQ(body->drag, 3);
  ballObject->transform()->setPosition(kCentreSpot);  // back to the centre spot after the goal
  Run(0.1f);
  EXPECT_EQ(MovedCount(), 0u);
  EXPECT_FLOAT_EQ(body->drag, 0.25f);
  platform::Runtime::Get().hooks.physicsStep = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Goals, NetBulge,
                         ::testing::Values(NetCase{"ComputersGoal", 55, 0}, NetCase{"HumansGoal", -55, 180}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
