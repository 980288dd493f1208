// Ray casts and overlap queries.
#include "PhysicsFixture.h"
#include "platform/core/Assets.h"

namespace platform::testing {
namespace {

using QueryTest = PhysicsTest;

// Builds small scenes whose hit distances can be worked out by hand and compares them with what
// the static Physics queries return. Colliders come from the fixture's helpers, while layer,
// trigger flag and active state decide which of them a query may report. The last test drops the
// fixture's world to show that the same calls then come back empty.
TEST_F(QueryTest, RaycastFindsTheNearestColliderItIsAllowedToSee) {
  BoxCollider* ground = Ground();
  BoxCollider* zone = Box("Zone", {0, 2, 0}, {2, 1, 2}, true);
  BoxCollider* sign = Box("Sign", {0, 4, 0}, {1, 0.2f, 1});
  sign->gameObject()->layer = Layers::Index("UI");
  // Nothing has stepped yet: queries see the scene as it is now.
  struct Case {
    const char* what;
    int mask;
    bool triggers;
    Collider* expected;
    float distance;
  };
  const Case cases[] = {
      {"everything", Physics::kAllLayers, true, sign, 0.9f},
      {"not UI", ~Physics::LayerMask({"UI"}), true, zone, 2.5f},
      {"not UI, no triggers", ~Physics::LayerMask({"UI"}), false, ground, 5},
      {"UI only", Physics::LayerMask({"UI"}), true, sign, 0.9f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RaycastHit hit;
    // The direction has length 2, yet distances are in world units: the sign's top is at 4 + 0.1 =
    // 4.1, so the hit is 0.9 away, not 0.45.
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -2, 0}, &hit, Physics::kInfinity, c.mask, c.triggers));
    EXPECT_EQ(hit.collider, c.expected);
    EXPECT_EQ(hit.gameObject(), c.expected->gameObject());
    EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
    EXPECT_NEAR(hit.point.y, 5 - c.distance, 1e-3f);
  }
  // The nearest collider is 0.9 below, beyond the 0.5 reach. A null hit asks only for yes or no.
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, nullptr, 0.5f)) << "out of reach";
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 1, 0})) << "nothing above";
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, 0, 0})) << "no direction";
  EXPECT_FALSE(Physics::Raycast({NAN, 5, 0}, {0, -1, 0}));
}

TEST_F(QueryTest, RaycastNamesTheChildColliderOfABody) {
  GameObject* player = Object("Player", {0, 0, 0});
  auto* rb = player->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  player->AddComponent<CapsuleCollider>()->height = 1.8f;
  GameObject* head = CreateObject("Head", player->transform());
  // The head sphere reaches up to 1.2 + 0.2 = 1.4, above the capsule, so a ray from above meets it
  // first.
  head->transform()->setLocalPosition({0, 1.2f, 0});
  auto* headBox = head->AddComponent<SphereCollider>();
  headBox->radius = 0.2f;
  world->Step();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, &hit));
  EXPECT_EQ(hit.collider, headBox);
  // The head has no body of its own; the hit names the one on its parent.
  EXPECT_EQ(hit.rigidbody, rb);
  EXPECT_NEAR(hit.point.y, 1.4f, 1e-3f);
  // At height 0 the ray passes under the head, whose lowest point is 1.0.
  ASSERT_TRUE(Physics::Raycast({5, 0, 0}, {-1, 0, 0}, &hit));
  EXPECT_EQ(hit.collider, player->GetComponent<CapsuleCollider>());
}

TEST_F(QueryTest, OverlapSphereListsCollidersInSceneOrder) {
  Box("Far", {10, 0, 0}, {1, 1, 1});
  BoxCollider* second = Box("Second", {0.5f, 0, 0}, {1, 1, 1});
  // First spans x -1 to 0 and Second 0 to 1, so the sphere at the origin touches both, while Far
  // starts at 9.5.
  BoxCollider* first = Box("First", {-0.5f, 0, 0}, {1, 1, 1}, true);
  // Scene order: Far, Second, First.
  auto found = Physics::OverlapSphere({0, 0, 0}, 0.2f);
  EXPECT_EQ(found, (std::vector<Collider*>{second, first}));
  found = Physics::OverlapSphere({0, 0, 0}, 0.2f, Physics::kAllLayers, false);
  EXPECT_EQ(found, std::vector<Collider*>{second});
  first->gameObject()->SetActive(false);
  EXPECT_EQ(Physics::OverlapSphere({0, 0, 0}, 0.2f), std::vector<Collider*>{second});
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, -1).empty());
}

TEST_F(QueryTest, QueriesWithoutAWorldFindNothing) {
  // The ground lies in the path of both queries, so only the missing world can explain the empty
  // results.
  Ground();
  world.reset();
  EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 5).empty());
}

}  // namespace
}  // namespace platform::testing
