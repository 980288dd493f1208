// Static colliders keep the bounds Bullet has until the sync moves them: every
// way of moving one still counts on the next step, and the step leaves Bullet
// exactly as its own full bounds pass would.
#include <cmath>
#include <functional>
#include <sstream>

#include "PhysicsFixture.h"
#include "platform/physics/detail/WorldImpl.h"

namespace platform::testing {
namespace {

class MovedColliderTest : public PhysicsTest {
 public:
  using PhysicsTest::Box;
  using PhysicsTest::Object;
};

struct MoveCase {
  const char* name;
  // Builds the wall away from the ball at the origin; returns how to bring it to the ball.
  std::function<std::function<void()>(MovedColliderTest&)> build;
};

// A box of side 1 around the ball at the origin, when it gets there.
BoxCollider* Wall(GameObject* go) { return go->AddComponent<BoxCollider>(); }

const MoveCase kMoves[] = {
    {"moved by script",
     [](MovedColliderTest& t) {
       BoxCollider* wall = t.Box("Wall", {6, 0, 0}, {1, 1, 1});
       return [wall] { wall->transform()->setPosition({0, 0, 0}); };
     }},
    {"its parent moved",
     [](MovedColliderTest& t) {
       GameObject* holder = t.Object("Holder", {6, 0, 0});
       GameObject* wall = t.Object("Wall", {6, 0, 0});
       wall->transform()->setParent(holder->transform());
       Wall(wall);
       return [holder] { holder->transform()->setPosition({0, 0, 0}); };
     }},
    {"put under another parent",
     [](MovedColliderTest& t) {
       GameObject* far = t.Object("Far", {6, 0, 0});
       GameObject* near = t.Object("Near", {0, 0, 0});
       GameObject* wall = t.Object("Wall", {6, 0, 0});
       wall->transform()->setParent(far->transform());
       Wall(wall);
       return [wall, near] { wall->transform()->setParent(near->transform(), false); };
     }},
    {"enabled where it stands",
     [](MovedColliderTest& t) {
       BoxCollider* wall = t.Box("Wall", {0, 0, 0}, {1, 1, 1});
       wall->setEnabled(false);
       return [wall] { wall->setEnabled(true); };
     }},
    {"its object activated",
     [](MovedColliderTest& t) {
       BoxCollider* wall = t.Box("Wall", {0, 0, 0}, {1, 1, 1});
       wall->gameObject()->SetActive(false);
       return [wall] { wall->gameObject()->SetActive(true); };
     }},
    {"grown to reach the ball",
     [](MovedColliderTest& t) {
       BoxCollider* wall = t.Box("Wall", {2, 0, 0}, {1, 1, 1});
       return [wall] { wall->size = {4, 1, 1}; };
     }},
    {"its centre moved",
     [](MovedColliderTest& t) {
       BoxCollider* wall = t.Box("Wall", {6, 0, 0}, {1, 1, 1});
       return [wall] { wall->center = {-6, 0, 0}; };
     }},
    {"its parent scaled",
     [](MovedColliderTest& t) {
       GameObject* holder = t.Object("Holder", {0, 0, 0});
       GameObject* wall = t.Object("Wall", {3, 0, 0});
       wall->transform()->setParent(holder->transform());
       Wall(wall);
       return [holder] { holder->transform()->setLocalScale({0.01f, 1, 1}); };
     }},
    // Grown where it stands: only its shape built again reaches the ball.
    {"grown by its parent's scale",
     [](MovedColliderTest& t) {
       GameObject* holder = t.Object("Holder", {2, 0, 0});
       GameObject* wall = t.Object("Wall", {2, 0, 0});
       wall->transform()->setParent(holder->transform());
       Wall(wall);
       return [holder] { holder->transform()->setLocalScale({4, 1, 1}); };
     }},
    {"grown by a scale two up",
     [](MovedColliderTest& t) {
       GameObject* top = t.Object("Top", {2, 0, 0});
       GameObject* holder = t.Object("Holder", {2, 0, 0});
       GameObject* wall = t.Object("Wall", {2, 0, 0});
       holder->transform()->setParent(top->transform());
       wall->transform()->setParent(holder->transform());
       Wall(wall);
       return [top] { top->transform()->setLocalScale({4, 1, 1}); };
     }},
    {"put under a scaled parent where it stands",
     [](MovedColliderTest& t) {
       GameObject* holder = t.Object("Holder", {2, 0, 0});
       holder->transform()->setLocalScale({4, 1, 1});
       GameObject* wall = t.Object("Wall", {2, 0, 0});
       Wall(wall);
       return [wall, holder] { wall->transform()->setParent(holder->transform()); };
     }},
    {"on a kinematic body moved by script",
     [](MovedColliderTest& t) {
       BoxCollider* wall = t.Box("Wall", {6, 0, 0}, {1, 1, 1});
       wall->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
       return [wall] { wall->transform()->setPosition({0, 0, 0}); };
     }},
};

TEST_F(MovedColliderTest, AColliderBroughtToTheBallTouchesItOnTheNextStep) {
  for (const MoveCase& c : kMoves) {
    SetUp();
    Rigidbody* ball = Ball("Ball", {0, 0, 0});
    ball->useGravity = false;
    Record(ball->gameObject());
    std::function<void()> bring = c.build(*this);
    // Long enough for Bullet's broadphase to count the wall as still.
    Steps(5);
    EXPECT_TRUE(log.empty()) << c.name;
    bring();
    world->Step();
    EXPECT_EQ(log, std::vector<std::string>{"Ball hit Wall"}) << c.name;
    TearDown();
  }
}

// Everything of Bullet's that the bounds decide: the broadphase's pairs in
// their order, each object's box, its leaf and stage, and the contacts found.
std::string BulletState(PhysicsWorld& w) {
  PhysicsWorld::Impl& impl = w.impl();
  std::ostringstream s;
  s.precision(9);
  btBroadphasePairArray& pairs = impl.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
  for (int i = 0; i < pairs.size(); ++i) s << pairs[i].m_pProxy0->m_uniqueId << "-" << pairs[i].m_pProxy1->m_uniqueId << " ";
  s << "|";
  btCollisionObjectArray& all = impl.world.getCollisionObjectArray();
  for (int i = 0; i < all.size(); ++i) {
    auto* proxy = static_cast<btDbvtProxy*>(all[i]->getBroadphaseHandle());
    const btDbvtVolume& v = proxy->leaf->volume;
    s << proxy->m_uniqueId << " stage " << proxy->stage << " leaf " << v.Mins().x() << " " << v.Mins().y() << " " << v.Mins().z() << " " << v.Maxs().x() << " "
      << v.Maxs().y() << " " << v.Maxs().z() << " box " << proxy->m_aabbMin.x() << " " << proxy->m_aabbMin.y() << " "
      << proxy->m_aabbMin.z() << " " << proxy->m_aabbMax.x() << " " << proxy->m_aabbMax.y() << " " << proxy->m_aabbMax.z()
      << "; ";
  }
  s << "|";
  for (int i = 0; i < impl.dispatcher.getNumManifolds(); ++i)
    s << impl.dispatcher.getManifoldByIndexInternal(i)->getNumContacts() << " ";
  return s.str();
}

TEST_F(MovedColliderTest, KeptBoundsLeaveBulletAsItsFullPassWould) {
  auto run = [&](bool keep) {
    SetUp();
    world->impl().world.keepKnownBounds = keep;
    world->impl().broadphase.keepLeaves = keep;
    Ground(0.4f);
    for (int i = 0; i < 4; ++i)
      Box("Board" + std::to_string(i), {i < 2 ? -6.0f : 6.0f, 0.5f, i % 2 ? -3.0f : 3.0f}, {0.2f, 1, 6});
    auto* goal = Object("Goal", {0, 0, 5})->AddComponent<CompoundCollider>();
    goal->boxes = {{{-2, 1, 0}, {0.12f, 2, 0.12f}, {0, 0, 0}},
                   {{2, 1, 0}, {0.12f, 2, 0.12f}, {0, 0, 0}},
                   {{0, 2, 0}, {4.1f, 0.12f, 0.12f}, {0, 0, 0}}};
    Record(Box("Box", {0, 0.5f, -5}, {3, 1, 1}, true)->gameObject());
    // Players: static capsules the script moves on some steps and leaves on others.
    std::vector<Transform*> players;
    for (int i = 0; i < 4; ++i) {
      GameObject* p = Object("Player" + std::to_string(i), {-3.0f + 2 * i, 0.9f, 0});
      p->AddComponent<CapsuleCollider>()->height = 1.8f;
      players.push_back(p->transform());
    }
    Rigidbody* keeper = Ball("Keeper", {0, 0.5f, 4}, 0.4f);
    keeper->isKinematic = true;
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 3; ++i) {
      Rigidbody* rb = Ball("Ball" + std::to_string(i), {i - 1.0f, 0.4f + 0.3f * i, 1});
      rb->GetComponent<SphereCollider>()->material.bounciness = 0.6f;
      rb->setVelocity({6.0f * (i - 1), 2, 4.0f - 3 * i});
      Record(rb->gameObject());
      balls.push_back(rb);
    }
    // A trigger riding on a ball: placed after each step, so already among the
    // movers when the next step's bounds pass comes to it.
    GameObject* rider = Object("Rider", balls[0]->position());
    rider->transform()->setParent(balls[0]->transform());
    rider->AddComponent<SphereCollider>()->isTrigger = true;
    Record(rider);
    std::vector<std::string> states;
    for (int step = 0; step < 240; ++step) {
      for (size_t i = 0; i < players.size(); ++i)
        if ((step / 20 + i) % 3)
          players[i]->setPosition({std::sin(step * 0.07f + i) * 4, 0.9f, std::cos(step * 0.05f + i) * 3});
      keeper->transform()->setPosition({std::sin(step * 0.1f) * 2, 0.5f, 4});
      // A query between steps places what moved before the step does.
      if (step % 7 == 0) {
        players[0]->setPosition({std::cos(step * 0.03f) * 3, 0.9f, -1});
        world->Sync();
      }
      if (step == 100) goal->setEnabled(false);
      if (step == 130) goal->setEnabled(true);
      world->Step();
      std::ostringstream s;
      s.precision(9);
      for (Rigidbody* rb : balls) s << rb->position().x << " " << rb->position().y << " " << rb->position().z << " ";
      states.push_back(s.str() + BulletState(*world));
    }
    states.insert(states.end(), log.begin(), log.end());
    TearDown();
    return states;
  };
  std::vector<std::string> full = run(false), kept = run(true);
  ASSERT_EQ(full.size(), kept.size());
  for (size_t i = 0; i < full.size(); ++i) ASSERT_EQ(full[i], kept[i]) << "step " << i;
}

}  // namespace
}  // namespace platform::testing
