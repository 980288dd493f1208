// The replay ring: its storage is made once and a long match keeps it, the
// newest samples overwrite the oldest, and a pose between two samples is
// blended from both.
#include "replay/ReplayBuffer.h"

#include <gtest/gtest.h>

namespace {
using platform::Quaternion;
using platform::Vector3;
using replay::ObjectPose;
using replay::ReplayBuffer;

void PushAt(ReplayBuffer& b, float t, float x) {
  ObjectPose* p = b.Push(t);
  ASSERT_NE(p, nullptr);
  for (size_t i = 0; i < b.objects(); ++i) {
    p[i].position = {x, static_cast<float>(i), 0};
    p[i].clip = static_cast<int>(x);
    p[i].clipTime = x;
  }
}

TEST(ReplayBuffer, AWholeMatchOfSamplesKeepsTheCapacityAndTheLastSeconds) {
  ReplayBuffer b;
  b.Allocate(23, 721);  // 6 s at 120 a second: a ball, 20 field players, two keepers
  const ObjectPose* first = b.Push(0);
  const size_t capacity = b.capacity();
  // 90 minutes at 60 frames a second.
  const int frames = 90 * 60 * 60;
  for (int i = 1; i < frames; ++i) {
    ObjectPose* p = b.Push(i / 60.0f);
    // Always one of the slots made at the start: nothing grows or moves.
    ASSERT_GE(p, first);
    ASSERT_LT(p, first + capacity * b.objects());
  }
  EXPECT_EQ(b.capacity(), capacity);
  EXPECT_EQ(b.size(), capacity);
  EXPECT_NEAR(b.newest(), (frames - 1) / 60.0f, 1e-3);
  EXPECT_NEAR(b.newest() - b.oldest(), (capacity - 1) / 60.0f, 1e-2);
  b.Clear();
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(b.capacity(), capacity);
}

TEST(ReplayBuffer, PosesBetweenSamplesAreBlendedAndClampedToWhatIsHeld) {
  ReplayBuffer b;
  b.Allocate(2, 4);
  for (int i = 0; i < 6; ++i) PushAt(b, static_cast<float>(i), 10.0f * i);  // keeps 2..5
  struct Case {
    float t;
    float x;   // the position blends
    int clip;  // the clip is the nearer sample's
  };
  const Case cases[] = {
      {0.5f, 20, 20},                                                       // before the oldest kept: the oldest
      {2, 20, 20},                                                          // on a sample
      {2.25f, 22.5f, 20}, {2.75f, 27.5f, 30}, {4.5f, 45, 50}, {9, 50, 50},  // after the newest: the newest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    const ObjectPose p = b.At(c.t, 1);
    EXPECT_FLOAT_EQ(p.position.x, c.x);
    EXPECT_FLOAT_EQ(p.position.y, 1);  // the second object's own
    EXPECT_EQ(p.clip, c.clip);
  }
  EXPECT_EQ(b.At(3, 7).clip, -1);  // no such object
}

TEST(ReplayBuffer, RotationsTurnTheShortWayBetweenSamples) {
  ReplayBuffer b;
  b.Allocate(1, 2);
  b.Push(0)->rotation = platform::Euler({0, 10, 0});
  b.Push(1)->rotation = platform::Euler({0, 50, 0});
  EXPECT_NEAR(platform::ToEuler(b.At(0.5f, 0).rotation).y, 30, 1e-3);
}

TEST(ReplayBuffer, WithoutStorageNothingIsHeld) {
  ReplayBuffer b;
  EXPECT_EQ(b.Push(1), nullptr);
  EXPECT_TRUE(b.empty());
  EXPECT_EQ(b.At(1, 0).clip, -1);
}

}  // namespace
