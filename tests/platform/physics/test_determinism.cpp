// The same scene stepped twice gives the same result to the bit, wherever
// its objects happen to sit in memory.
#include <cmath>

#include "PhysicsFixture.h"

namespace platform::testing {
namespace {

using DeterminismTest = PhysicsTest;

struct Outcome {
  std::vector<Vector3> positions;
  std::vector<std::string> events;
};

TEST_F(DeterminismTest, SameSceneSameSteps) {
  auto once = [&] {
    SetUp();
    Ground(0.3f);
    for (int i = 0; i < 4; ++i)
      Box("Board" + std::to_string(i), {i < 2 ? -8.0f : 8.0f, 0.5f, i % 2 ? -3.0f : 3.0f}, {0.2f, 1, 6});
    Record(Box("Goal", {0, 0.5f, 6}, {4, 1, 0.5f}, true)->gameObject());
    std::vector<Rigidbody*> balls;
    for (int i = 0; i < 5; ++i) {
      Rigidbody* rb = Ball("Ball" + std::to_string(i), {i - 2.0f, 0.5f + 0.3f * i, 0});
      rb->GetComponent<SphereCollider>()->material.bounciness = 0.7f;
      rb->setVelocity({7.0f * (i - 2), 3, 5.0f + i});
      Record(rb->gameObject());
      balls.push_back(rb);
    }
    Rigidbody* mover = Ball("Player", {0, 0.5f, 2}, 0.4f);
    mover->isKinematic = true;
    Outcome run;
    for (int step = 0; step < 300; ++step) {
      mover->transform()->setPosition({std::sin(step * 0.05f) * 4, 0.5f, 2});
      world->Step();
      for (Rigidbody* rb : balls) run.positions.push_back(rb->position());
    }
    run.events = log;
    return run;
  };
  Outcome first = once();
  // Other objects now hold the old addresses, so the second run's pointers differ.
  std::vector<std::unique_ptr<GameObject>> padding;
  for (int i = 0; i < 50; ++i) padding.push_back(std::make_unique<GameObject>("Padding"));
  Outcome second = once();
  ASSERT_EQ(first.positions.size(), second.positions.size());
  for (size_t i = 0; i < first.positions.size(); ++i)
    ASSERT_EQ(first.positions[i], second.positions[i]) << "step " << i / 5 << " ball " << i % 5;
  EXPECT_EQ(first.events, second.events);
  EXPECT_FALSE(first.events.empty());
}

}  // namespace
}  // namespace platform::testing
