// Trigger volumes: enter, stay every step, exit; who they see; objects that
// leave the world or change during the callbacks.
#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"

namespace platform::testing {
namespace {

using TriggerTest = PhysicsTest;

TEST_F(TriggerTest, BouncingBallEnteringTwiceGivesTwoEntersAndExitsWithStaysBetween) {
  Ground(1);
  // A low volume on the ground, like the space behind a goal line.
  BoxCollider* zone = Box("Zone", {0, 0.25f, 0}, {4, 0.5f, 4}, true);
  Rigidbody* ball = Ball("Ball", {0, 2, 0});
  ball->GetComponent<SphereCollider>()->material.bounciness = 0.8f;
  Record(zone->gameObject());
  std::vector<std::string> quietLog, ballLog;
  auto* quiet = zone->gameObject()->AddComponent<Recorder>();
  quiet->log = &quietLog;
  quiet->setEnabled(false);  // disabled components hear triggers too
  ball->gameObject()->AddComponent<Recorder>()->log = &ballLog;

  std::vector<std::pair<int, std::string>> timeline;  // the zone's events with their step
  int exits = 0;
  for (int step = 0; step < 400 && exits < 2; ++step) {
    size_t seen = log.size();
    world->Step();
    for (size_t i = seen; i < log.size(); ++i) {
      timeline.push_back({step, log[i]});
      exits += log[i] == "Zone exit Ball";
    }
  }
  ASSERT_EQ(exits, 2);
  EXPECT_EQ(quietLog, log);
  std::erase_if(ballLog, [](const std::string& line) { return line.find("Zone") == std::string::npos; });
  EXPECT_EQ(ballLog.size(), log.size()) << "both sides hear every event";
  // enter, a stay on every step between, exit; twice.
  int visits = 0;
  for (size_t i = 0; i < timeline.size();) {
    ASSERT_EQ(timeline[i].second, "Zone enter Ball");
    int start = timeline[i].first;
    size_t j = i + 1;
    for (; j < timeline.size() && timeline[j].second == "Zone stay Ball"; ++j)
      EXPECT_EQ(timeline[j].first, start + static_cast<int>(j - i));
    ASSERT_LT(j, timeline.size());
    EXPECT_EQ(timeline[j].second, "Zone exit Ball");
    EXPECT_EQ(timeline[j].first, start + static_cast<int>(j - i));
    EXPECT_GT(j - i, 1u) << "the ball spends a few steps inside";
    ++visits;
    i = j + 1;
  }
  EXPECT_EQ(visits, 2);
}

TEST_F(TriggerTest, WhoATriggerSees) {
  struct Case {
    const char* what;
    bool body, kinematic;
    int enters;
  };
  const Case cases[] = {
      {"dynamic body", true, false, 1},
      {"kinematic body", true, true, 1},
      {"static collider", false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Record(zone->gameObject());
    GameObject* visitor = Object("Visitor", {0, 0, 0});
    visitor->AddComponent<SphereCollider>()->radius = 0.3f;
    if (c.body) {
      auto* rb = visitor->AddComponent<Rigidbody>();
      rb->isKinematic = c.kinematic;
      rb->useGravity = false;
    }
    const int steps = 50;
    Steps(steps);
    auto count = [&](const std::string& line) { return std::count(log.begin(), log.end(), line); };
    EXPECT_EQ(count("Zone enter Visitor"), c.enters);
    EXPECT_EQ(count("Zone stay Visitor"), c.enters * (steps - 1)) << "a stay on every later step";
    EXPECT_EQ(count("Zone exit Visitor"), 0);
    TearDown();
  }
}

TEST_F(TriggerTest, TriggerOnABodySeesStaticColliders) {
  Box("Post", {0, 0, 0}, {0.2f, 2, 0.2f});
  Rigidbody* player = Ball("Player", {5, 0, 0}, 0.4f);
  player->isKinematic = true;
  player->GetComponent<SphereCollider>()->isTrigger = true;
  Record(player->gameObject());
  world->Step();
  EXPECT_TRUE(log.empty());
  player->transform()->setPosition({0.3f, 0, 0});
  world->Step();
  EXPECT_EQ(log, std::vector<std::string>{"Player enter Post"});
}

TEST_F(TriggerTest, DeactivatedObjectsLeaveTheWorldAndComeBack) {
  BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  Record(zone->gameObject());
  Rigidbody* ball = Ball("Ball", {0, 0, 0});
  ball->useGravity = false;
  Record(ball->gameObject());
  world->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Zone enter Ball", "Ball enter Zone"}));
  log.clear();
  ball->gameObject()->SetActive(false);
  world->Step();
  EXPECT_EQ(log, std::vector<std::string>{"Zone exit Ball"}) << "only the active side hears it";
  EXPECT_EQ(world->bodyCount(), 0);
  log.clear();
  ball->transform()->setPosition({0.5f, 0, 0});
  ball->gameObject()->SetActive(true);
  world->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Zone enter Ball", "Ball enter Zone"}));
  EXPECT_EQ(ball->position(), Vector3(0.5f, 0, 0));
  log.clear();
  // A disabled collider leaves too.
  ball->GetComponent<SphereCollider>()->setEnabled(false);
  world->Step();
  EXPECT_EQ(log, (std::vector<std::string>{"Zone exit Ball", "Ball exit Zone"}));
}

// On its first enter, switches things off and destroys things.
struct Vandal : Component {
  GameObject* deactivate = nullptr;
  GameObject* destroy = nullptr;
  void OnTriggerEnter(Collider&) override {
    if (deactivate) deactivate->SetActive(false);
    if (destroy) Destroy(destroy);
    deactivate = destroy = nullptr;
  }
};

TEST_F(TriggerTest, ChangesMadeInCallbacksWaitForTheNextStep) {
  BoxCollider* zone = Box("Zone", {0, 0, 0}, {4, 2, 2}, true);
  Rigidbody* a = Ball("A", {-1, 0, 0});
  Rigidbody* b = Ball("B", {0, 0, 0});
  Rigidbody* c = Ball("C", {1, 0, 0});
  for (Rigidbody* rb : {a, b, c}) {
    rb->useGravity = false;
    Record(rb->gameObject());
  }
  auto* vandal = zone->gameObject()->AddComponent<Vandal>();
  vandal->deactivate = b->gameObject();
  vandal->destroy = c->gameObject();
  Record(zone->gameObject());

  world->Step();
  // Pairs in scene order, the zone's side first. B is switched off by its
  // turn and hears nothing; C is still there (destruction waits for the end
  // of the frame).
  EXPECT_EQ(log,
            (std::vector<std::string>{"Zone enter A", "A enter Zone", "Zone enter B", "Zone enter C", "C enter Zone"}));
  log.clear();
  Runtime::Get().scene().processDestroyed();
  world->Step();
  // B's exit reaches the zone; the destroyed C has nobody left to tell.
  EXPECT_EQ(log, (std::vector<std::string>{"Zone stay A", "A stay Zone", "Zone exit B"}));
  EXPECT_EQ(world->bodyCount(), 1);
}

// A trigger riding on a body the step moves, taken out of the world in some
// way and brought back (or not): it must follow the body to the post as
// often as it is there, and once gone it must not be looked at again.
class RiderTest : public TriggerTest {
 public:
  using TriggerTest::Object;
  GameObject* Find(const std::string& name) { return Runtime::Get().scene().Find(name); }
};

struct RiderCase {
  const char* name;
  std::function<void(RiderTest&, SphereCollider*)> leave, back;
  int enters;  // of the rider at the post
};

const RiderCase kRiders[] = {
    {"left alone", [](RiderTest&, SphereCollider*) {}, [](RiderTest&, SphereCollider*) {}, 1},
    {"disabled and enabled", [](RiderTest&, SphereCollider* r) { r->setEnabled(false); },
     [](RiderTest&, SphereCollider* r) { r->setEnabled(true); }, 1},
    {"made solid and a trigger again", [](RiderTest&, SphereCollider* r) { r->isTrigger = false; },
     [](RiderTest&, SphereCollider* r) { r->isTrigger = true; }, 1},
    {"its object deactivated and activated", [](RiderTest&, SphereCollider* r) { r->gameObject()->SetActive(false); },
     [](RiderTest&, SphereCollider* r) { r->gameObject()->SetActive(true); }, 1},
    {"taken off its body and put back", [](RiderTest&, SphereCollider* r) { r->transform()->setParent(nullptr); },
     [](RiderTest& t, SphereCollider* r) {
       r->transform()->setParent(t.Find("Carrier")->transform());
     },
     1},
    {"another rider joined and destroyed",
     [](RiderTest& t, SphereCollider*) {
       GameObject* other = t.Object("Other", {3, 5, 0});
       other->transform()->setParent(t.Find("Carrier")->transform());
       other->AddComponent<SphereCollider>()->isTrigger = true;
     },
     [](RiderTest& t, SphereCollider*) {
       Destroy(t.Find("Other"));
       Runtime::Get().scene().processDestroyed();
     },
     1},
    {"destroyed", [](RiderTest&, SphereCollider* r) { Destroy(r->gameObject()); },
     [](RiderTest&, SphereCollider*) { Runtime::Get().scene().processDestroyed(); }, 0},
};

TEST_F(RiderTest, ARidingTriggerLeftAndBroughtBackFollowsItsBody) {
  for (const RiderCase& c : kRiders) {
    SetUp();
    Record(Box("Post", {0, 0, 0}, {0.2f, 2, 0.2f})->gameObject());
    GameObject* carrier = Object("Carrier", {3, 0, 0});
    auto* rb = carrier->AddComponent<Rigidbody>();
    rb->useGravity = false;
    GameObject* rider = Object("Rider", {3, 0, 0});
    rider->transform()->setParent(carrier->transform());
    auto* trigger = rider->AddComponent<SphereCollider>();
    trigger->radius = 0.4f;
    trigger->isTrigger = true;
    world->Step();
    c.leave(*this, trigger);
    world->Step();
    c.back(*this, trigger);
    world->Step();
    rb->setVelocity({-10, 0, 0});  // past the post in 20 steps
    Steps(20);
    EXPECT_LT(rb->position().x, -0.5f) << c.name;
    EXPECT_EQ(std::count(log.begin(), log.end(), "Post enter Rider"), c.enters) << c.name;
    TearDown();
  }
}

TEST_F(TriggerTest, SceneResetLeavesNothingBehind) {
  BoxCollider* zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
  Record(zone->gameObject());
  Ball("Ball", {0, 0, 0})->useGravity = false;
  Steps(3);
  Runtime::Get().scene().clear();
  log.clear();
  Steps(3);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(world->colliderCount(), 0);
  EXPECT_EQ(world->bodyCount(), 0);
}

}  // namespace
}  // namespace platform::testing
