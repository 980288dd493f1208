// Transform moves and conversions: Translate in its own axes or the world's,
// RotateAround, points through a parent that is moved, turned and scaled.
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"

namespace mathtest {
namespace {
using namespace platform;

void ExpectNear(Vector3 got, Vector3 want, float tol = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, tol) << "x";
  EXPECT_NEAR(got.y, want.y, tol) << "y";
  EXPECT_NEAR(got.z, want.z, tol) << "z";
}

TEST(TransformMoves, TranslateAlongOwnAxesOrTheWorlds) {
  GameObject go("Mover");
  Transform* t = go.transform();
  t->setEulerAngles({0, 90, 0});
  t->Translate({0, 0, 1});
  ExpectNear(t->position(), {1, 0, 0});
  t->Translate({0, 0, 1}, Space::World);
  ExpectNear(t->position(), {1, 0, 1});
  ExpectNear(t->forward(), {1, 0, 0});
  ExpectNear(t->right(), {0, 0, -1});
}

TEST(TransformMoves, RotateAroundMovesAndTurns) {
  GameObject go("Orbiter");
  Transform* t = go.transform();
  t->setPosition({3, 1, 0});
  t->RotateAround({2, 0, 0}, Vec3::up, 90);
  ExpectNear(t->position(), {2, 1, -1});
  ExpectNear(t->eulerAngles(), {0, 90, 0}, 1e-3f);
}

TEST(TransformMoves, RotateInSelfAndWorldSpace) {
  GameObject a("A"), b("B");
  a.transform()->setEulerAngles({0, 90, 0});
  b.transform()->setEulerAngles({0, 90, 0});
  a.transform()->Rotate({-30, 0, 0});  // pitch about its own right axis
  b.transform()->Rotate({-30, 0, 0}, Space::World);
  ExpectNear(a.transform()->forward(), {std::cos(30 * kDeg2Rad), std::sin(30 * kDeg2Rad), 0});
  ExpectNear(b.transform()->forward(), {1, 0, 0});
}

TEST(TransformMoves, PointsThroughAMovedTurnedScaledParent) {
  GameObject parentGo("Parent"), childGo("Child");
  Transform* parent = parentGo.transform();
  Transform* child = childGo.transform();
  parent->setPosition({10, 0, 0});
  parent->setEulerAngles({0, 90, 0});
  parent->setLocalScale({2, 2, 2});
  child->setParent(parent, false);
  child->setLocalPosition({0, 0, 1});
  ExpectNear(child->position(), {12, 0, 0});
  ExpectNear(parent->TransformPoint({0, 1, 1}), {12, 2, 0});
  ExpectNear(parent->InverseTransformPoint({12, 2, 0}), {0, 1, 1});
  ExpectNear(child->InverseTransformPoint(child->TransformPoint({1, 2, 3})), {1, 2, 3});
  ExpectNear(parent->TransformDirection(Vec3::forward), Vec3::right);
  ExpectNear(parent->InverseTransformDirection(Vec3::right), Vec3::forward);

  // Setting the world position keeps it under the parent.
  child->setPosition({10, 0, -4});
  ExpectNear(child->localPosition(), {2, 0, 0});
  ExpectNear(child->position(), {10, 0, -4});
  // Moving the parent carries the child.
  parent->Translate({0, 5, 0}, Space::World);
  ExpectNear(child->position(), {10, 5, -4});
}

TEST(TransformMoves, ReparentingKeepsTheWorldPoseWhenAsked) {
  GameObject parentGo("Parent"), childGo("Child"), otherGo("Other");
  Transform* parent = parentGo.transform();
  Transform* child = childGo.transform();
  parent->setPosition({0, 0, 5});
  parent->setEulerAngles({0, 180, 0});
  child->setPosition({1, 2, 3});
  child->setEulerAngles({0, 45, 0});
  child->setParent(parent);
  ExpectNear(child->position(), {1, 2, 3});
  ExpectNear(child->eulerAngles(), {0, 45, 0}, 1e-3f);
  child->setParent(nullptr, false);
  ExpectNear(child->position(), child->localPosition());
  // No cycles: a parent cannot become its own child's child.
  child->setParent(parent);
  parent->setParent(child);
  EXPECT_EQ(parent->parent(), nullptr);
  EXPECT_EQ(parent->Find("Child"), child);
  EXPECT_EQ(parent->Find("Other"), nullptr);
}

// A pose drawn for one frame and put back leaves no stale world matrix on
// the parent or a child that was not written (the replay draws this way).
TEST(TransformMoves, ARestoredPoseLeavesNoStaleWorldValues) {
  GameObject parentGo("Parent"), childGo("Child");
  Transform* parent = parentGo.transform();
  Transform* child = childGo.transform();
  child->setParent(parent);
  child->setLocalPosition({0, 0, 1});
  parent->setPosition({2, 0, 0});
  const TransformState kept = parent->state();
  parent->setPosition({9, 0, 0});
  parent->setEulerAngles({0, 90, 0});
  ExpectNear(child->position(), {10, 0, 0});  // worked out, and kept, in the drawn pose
  parent->restore(kept);
  EXPECT_EQ(parent->version(), kept.version);
  ExpectNear(parent->position(), {2, 0, 0});
  ExpectNear(child->position(), {2, 0, 1});
  ExpectNear(child->forward(), {0, 0, 1});
}

// A clip writes every bone every frame, most of them with the values they
// have: that is no move (physics would place the colliders on them again).
// A write that changes any bit, -0 over 0 too, is one, for the bone and below.
TEST(TransformMoves, WritingTheValuesABoneHasIsNoMove) {
  struct Case {
    const char* what;
    void (*write)(Transform*);
    bool moves;
  };
  const Case cases[] = {
      {"its own position", [](Transform* t) { t->setLocalPosition(t->localPosition()); }, false},
      {"its own rotation", [](Transform* t) { t->setLocalRotation(t->localRotation()); }, false},
      {"-0 over 0", [](Transform* t) { t->setLocalPosition({-0.0f, 1, 0}); }, true},
      {"another position", [](Transform* t) { t->setLocalPosition({0, 1.5f, 0}); }, true},
      {"another rotation", [](Transform* t) { t->setLocalEulerAngles({0, 30, 0}); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject boneGo("Bone"), childGo("Child");
    Transform* bone = boneGo.transform();
    Transform* child = childGo.transform();
    child->setParent(bone);
    child->setLocalPosition({0, 0, 1});
    bone->setLocalPosition({0, 1, 0});  // rotation stays the identity, which normalises to itself
    const unsigned boneVersion = bone->version(), childVersion = child->version();
    const Vector3 before = child->position();
    c.write(bone);
    EXPECT_EQ(bone->version() != boneVersion, c.moves);
    EXPECT_EQ(child->version() != childVersion, c.moves);
    if (!c.moves) {
      EXPECT_EQ(child->position(), before);
    }
  }
}

TEST(TransformMoves, LookAtKeepsTheRotationForItsOwnPosition) {
  GameObject go("Looker");
  Transform* t = go.transform();
  t->setPosition({1, 0, 1});
  t->LookAt({1, 0, 5});
  ExpectNear(t->forward(), Vec3::forward);
  t->setEulerAngles({0, 90, 0});
  t->LookAt({1, 0, 1});  // along a zero vector: keeps its rotation
  ExpectNear(t->forward(), Vec3::right);
}

}  // namespace
}  // namespace mathtest
