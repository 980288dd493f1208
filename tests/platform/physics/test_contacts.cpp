// Collision callbacks: what they carry and the order they come in.
#include "PhysicsFixture.h"

namespace platform::testing {
namespace {

using ContactTest = PhysicsTest;

// Sends bodies into colliders and compares the shared log, where "A hit B" means that the recorder
// on A was told about B. Recorders are attached before stepping so that they hear the first
// contact. Comparing the whole log catches missing, repeated and misordered callbacks alike, while
// each recorder's last collision gives the details of the contact.
TEST_F(ContactTest, CollisionEnterCarriesTheOtherSideAndItsContacts) {
  BoxCollider* ground = Ground();
  Rigidbody* ball = Ball("Ball", {0, 0.5f, 0});
  ball->setVelocity({0, -3, 0});
  Recorder* ballSide = Record(ball->gameObject());
  Recorder* groundSide = Record(ground->gameObject());
  Steps(30);
  // Once while it stays down; the ground comes first in the scene.
  EXPECT_EQ(log, (std::vector<std::string>{"Ground hit Ball", "Ball hit Ground"}));

  const Collision& hit = ballSide->last;
  EXPECT_EQ(hit.collider, ground);
  EXPECT_EQ(hit.gameObject, ground->gameObject());
  // The ground has a collider but no Rigidbody, so the ball's side gets null; the ground's side
  // gets the ball's body.
  EXPECT_EQ(hit.rigidbody, nullptr);
  ASSERT_FALSE(hit.contacts.empty());
  EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.02f);
  EXPECT_NEAR(hit.contacts[0].normal.y, 1, 1e-3f) << "from the ground towards the ball";
  EXPECT_EQ(hit.contacts[0].thisCollider, ball->GetComponent<SphereCollider>());
  // The value is the other side's velocity minus the receiver's own: 0 - (-3) gives about 3
  // upwards.
  EXPECT_GT(hit.relativeVelocity.y, 2);  // the ground comes up at the ball

  const Collision& seen = groundSide->last;
  EXPECT_EQ(seen.rigidbody, ball);
  ASSERT_FALSE(seen.contacts.empty());
  // The normal points towards whoever receives the callback, so the ground sees the ball's normal
  // reversed.
  EXPECT_NEAR(seen.contacts[0].normal.y, -1, 1e-3f);
}

TEST_F(ContactTest, CallbacksComeInSceneOrderWhateverTheCreationOrder) {
  // Scene order A, B, C, Ground; their colliders join the world C, A, Ground, B.
  GameObject* a = Object("A", {-2, 0.3f, 0});
  GameObject* b = Object("B", {0, 0.3f, 0});
  GameObject* c = Object("C", {2, 0.3f, 0});
  GameObject* ground = Object("Ground", {0, -1, 0});
  for (GameObject* go : {c, a, ground, b}) {
    if (go == ground) {
      go->AddComponent<BoxCollider>()->size = {100, 2, 100};
    } else {
      // Equal radii and starting heights make all three land on the same step, so timing cannot
      // decide the order of the callbacks.
      go->AddComponent<SphereCollider>()->radius = 0.11f;
      go->AddComponent<Rigidbody>();
    }
  }
  // Recorders go on in yet another order, so the log cannot match by following the order they were
  // added.
  for (GameObject* go : {ground, b, c, a}) Record(go);
  Steps(30);
  // Pairs are sorted by their earlier object in the scene, and within a pair that object is told
  // first.
  EXPECT_EQ(log, (std::vector<std::string>{"A hit Ground", "Ground hit A", "B hit Ground", "Ground hit B",
                                           "C hit Ground", "Ground hit C"}));
}

TEST_F(ContactTest, BallBouncesOffACompoundGoalFrame) {
  // Two posts and a bar as one collider.
  GameObject* goal = Object("Goal", {5, 0, 0});
  auto* frame = goal->AddComponent<CompoundCollider>();
  frame->boxes = {{{0, 1.2f, -3.6f}, {0.12f, 2.4f, 0.12f}, {0, 0, 0}},
                  {{0, 1.2f, 3.6f}, {0.12f, 2.4f, 0.12f}, {0, 0, 0}},
                  {{0, 2.4f, 0}, {0.12f, 0.12f, 7.32f}, {0, 0, 0}}};
  frame->material.bounciness = 1;
  Record(goal);
  Rigidbody* ball = Ball("Ball", {0, 2.4f, 0});
  // Without gravity the ball stays at 2.4, level with the middle of the bar.
  ball->useGravity = false;
  ball->GetComponent<SphereCollider>()->material.bounciness = 1;
  ball->setVelocity({20, 0, 0});
  // At 20 units/s a 0.02 s step covers 0.4, so the ball meets the bar at x = 5 - 0.06 - 0.11 =
  // 4.83 after about 12 steps.
  Steps(30);
  EXPECT_EQ(log, std::vector<std::string>{"Goal hit Ball"}) << "the bar";
  EXPECT_LT(ball->velocity().x, -15);
  EXPECT_LT(ball->position().x, 5);
}

TEST_F(ContactTest, CollidersOnChildrenBelongToTheParentsBody) {
  GameObject* player = Object("Player", {0, 3, 0});
  auto* rb = player->AddComponent<Rigidbody>();
  GameObject* foot = CreateObject("Foot", player->transform());
  foot->transform()->setLocalPosition({0, -1, 0});
  foot->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
  Ground();
  Record(player);
  Record(foot);
  Steps(100);
  // The foot's box joins the player's body and the ground has no Rigidbody, which leaves one body
  // to count.
  EXPECT_EQ(world->bodyCount(), 1);
  // The box's centre is 1 below the body and its half height is 0.1, so the body rests at 1.1.
  EXPECT_NEAR(rb->position().y, 1.1f, 0.01f) << "resting on the child's box";
  EXPECT_NEAR(foot->transform()->position().y, rb->position().y - 1, 1e-4f);
  // The collider's object hears the contact, then the body's.
  EXPECT_EQ(log, (std::vector<std::string>{"Foot hit Ground", "Player hit Ground"}));
}

}  // namespace
}  // namespace platform::testing
