// A transform keeps its world matrix, its inverse, rotation and scale, and a
// change above does not walk down into a subtree nothing has asked about
// since the last one.
// Random moves, reads, reparenting and drawn-then-restored poses on one
// forest are checked against a twin forest that forgets every kept value
// before each read: the world values must be bit for bit the same, and a
// version must change exactly when something moved it or a transform above.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/core/GameObject.h"

namespace coretest {
namespace {
using namespace platform;

constexpr int kNodes = 7;
// r0 -> a -> b -> c, r0 -> d, r1 -> e -> f: a chain a skeleton would have, and a spare root.
constexpr int kStartParent[kNodes] = {-1, 0, 1, 2, 0, -1, 5};

struct Forest {
  std::vector<std::unique_ptr<GameObject>> objects;
  Transform* at(int i) { return objects[i]->transform(); }
  Forest() {
    for (int i = 0; i < kNodes; ++i) {
      std::string name = "N";  // appended, not "N" + ...: gcc 12 at -O3 warns on that (-Wrestrict)
      name += std::to_string(i);
      objects.push_back(std::make_unique<GameObject>(name));
    }
    for (int i = 0; i < kNodes; ++i) {
      if (kStartParent[i] >= 0) at(i)->setParent(at(kStartParent[i]), false);
      at(i)->setLocalPosition({float(i), 0.5f * float(i), -1});
    }
  }
  // Every kept world value dropped: what is read next is worked out afresh.
  void forgetAll() {
    for (int i = 0; i < kNodes; ++i)
      if (!at(i)->parent()) at(i)->restore(at(i)->state());
  }
};

class Checker {
 public:
  explicit Checker(unsigned seed) : rng_(seed) {
    for (int i = 0; i < kNodes; ++i) {
      parent_[i] = kStartParent[i];
      last_[i] = tested_.at(i)->version();
      seenScale_[i] = tested_.at(i)->lossyScale();
      seenScaleVersion_[i] = tested_.at(i)->scaleVersion();
    }
  }

  void run(int steps) {
    for (int s = 0; s < steps; ++s) step();
  }

 private:
  Forest tested_, twin_;
  std::mt19937 rng_;
  int parent_[kNodes];
  unsigned last_[kNodes];  // version at the last read
  bool moved_[kNodes] = {};  // moved, or something above, since that read
  Vector3 seenScale_[kNodes];  // world scale and scale version at the last scale read
  unsigned seenScaleVersion_[kNodes];

  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  float value() { return std::uniform_real_distribution<float>(-3, 3)(rng_); }
  bool under(int i, int above) const {
    for (int p = i; p >= 0; p = parent_[p])
      if (p == above) return true;
    return false;
  }
  void markMoved(int root) {
    for (int i = 0; i < kNodes; ++i)
      if (under(i, root)) moved_[i] = true;
  }

  void write(int i) {
    const int kind = pick(6);
    const Vector3 v{value(), value(), value()};
    for (Forest* f : {&tested_, &twin_}) {
      Transform* t = f->at(i);
      switch (kind) {
        case 0: t->setPosition(v); break;
        case 1: t->setLocalPosition(v); break;
        case 2: t->setEulerAngles(v * 40.0f); break;
        case 3: t->Translate(v); break;
        case 4: t->Rotate(v * 30.0f, Space::World); break;
        case 5: t->setLocalScale(Vector3(1.5f, 0.5f, 1) + v * 0.1f); break;
      }
    }
    markMoved(i);
  }

  // What a clip does to a bone it does not move: its own values written
  // back. No bit changes, so nothing moved and no version may change.
  void rewrite(int i) {
    for (Forest* f : {&tested_, &twin_}) {
      Transform* t = f->at(i);
      t->setLocalPosition(t->localPosition());
    }
  }

  void readVersion(int i) {
    const unsigned v = tested_.at(i)->version();
    if (moved_[i])
      EXPECT_NE(v, last_[i]) << "node " << i << " moved, its version did not change";
    else
      EXPECT_EQ(v, last_[i]) << "node " << i << " did not move, its version changed";
    last_[i] = v;
    moved_[i] = false;
  }

  void readWorld(int i) {
    twin_.forgetAll();
    const Vector3 p = tested_.at(i)->position(), want = twin_.at(i)->position();
    const Quaternion q = tested_.at(i)->rotation(), wantQ = twin_.at(i)->rotation();
    EXPECT_EQ(p, want) << "node " << i << ": a stale world position";
    EXPECT_EQ(q, wantQ) << "node " << i << ": a stale world rotation";
    EXPECT_EQ(tested_.at(i)->TransformPoint({1, 2, 3}), twin_.at(i)->TransformPoint({1, 2, 3})) << "node " << i;
    EXPECT_EQ(tested_.at(i)->InverseTransformPoint({1, 2, 3}), twin_.at(i)->InverseTransformPoint({1, 2, 3}))
        << "node " << i << ": a stale inverse";
    EXPECT_EQ(tested_.at(i)->lossyScale(), twin_.at(i)->lossyScale()) << "node " << i << ": a stale world scale";
    readScaleVersion(i);
  }

  // Physics looks at a collider's scale again only when this changed.
  void readScaleVersion(int i) {
    const Vector3 s = tested_.at(i)->lossyScale();
    const unsigned v = tested_.at(i)->scaleVersion();
    if (!(s == seenScale_[i])) {
      EXPECT_NE(v, seenScaleVersion_[i]) << "node " << i << ": its world scale changed, its scale version did not";
    }
    seenScale_[i] = s;
    seenScaleVersion_[i] = v;
  }

  // One kind of world value alone, so some chains know only that one.
  void readOne(int i) {
    twin_.forgetAll();
    switch (pick(4)) {
      case 0: EXPECT_EQ(tested_.at(i)->rotation(), twin_.at(i)->rotation()) << "node " << i; break;
      case 1:
        EXPECT_EQ(tested_.at(i)->lossyScale(), twin_.at(i)->lossyScale()) << "node " << i;
        readScaleVersion(i);
        break;
      case 2: EXPECT_EQ(tested_.at(i)->position(), twin_.at(i)->position()) << "node " << i; break;
      case 3:  // what a child placed in world space asks of its parent
        EXPECT_EQ(tested_.at(i)->InverseTransformPoint({0, 1, 0}), twin_.at(i)->InverseTransformPoint({0, 1, 0}))
            << "node " << i;
        break;
    }
  }

  void reparent(int i) {
    const int to = pick(kNodes + 1) - 1;  // -1: a root
    const bool keepWorld = pick(2) == 0;
    const bool noop = to == parent_[i] || to == i || (to >= 0 && under(to, i));
    for (Forest* f : {&tested_, &twin_}) f->at(i)->setParent(to >= 0 ? f->at(to) : nullptr, keepWorld);
    if (noop) return;
    parent_[i] = to;
    markMoved(i);
  }

  // The replay's way: every transform of a tree saved, another pose drawn
  // (and read), then all put back.
  void drawAndRestore(int i) {
    int root = i;
    while (parent_[root] >= 0) root = parent_[root];
    std::vector<int> tree;
    for (int n = 0; n < kNodes; ++n)
      if (under(n, root)) tree.push_back(n);
    std::vector<TransformState> keptTested, keptTwin;
    for (int n : tree) {
      keptTested.push_back(tested_.at(n)->state());
      keptTwin.push_back(twin_.at(n)->state());
      if (moved_[n]) {
        EXPECT_NE(keptTested.back().version, last_[n]) << "node " << n;
      }
      last_[n] = keptTested.back().version;
      moved_[n] = false;
    }
    for (int k = 0; k < 3; ++k) {
      write(tree[pick(static_cast<int>(tree.size()))]);
      readWorld(tree[pick(static_cast<int>(tree.size()))]);
    }
    for (size_t k = tree.size(); k-- > 0;) {
      tested_.at(tree[k])->restore(keptTested[k]);
      twin_.at(tree[k])->restore(keptTwin[k]);
    }
    for (int n : tree) moved_[n] = false;  // back where it was read
  }

  void step() {
    const int i = pick(kNodes);
    switch (pick(11)) {
      case 0: case 1: case 2: write(i); break;
      case 3: write(i); write(pick(kNodes)); break;  // two moves, nothing asked between
      case 4: case 5: readVersion(i); break;
      case 6: readWorld(i); break;
      case 7: readOne(i); break;
      case 8: reparent(i); break;
      case 9: drawAndRestore(i); break;
      case 10: rewrite(i); break;
    }
  }
};

TEST(TransformCaches, RandomMovesReadsAndReparentingAgreeWithAFreshWorkingOut) {
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Checker(seed).run(400);
  }
}

// The cases a walk that stops early could get wrong, each spelled out.
TEST(TransformCaches, AChangeAboveReachesWhatWasAskedBelowAnUntouchedTransform) {
  Forest f;
  Transform* root = f.at(0);
  Transform* mid = f.at(1);
  Transform* leaf = f.at(3);
  root->setPosition({1, 0, 0});  // mid, b and leaf untouched since
  const unsigned seen = leaf->version();  // only the leaf is asked
  root->setPosition({2, 0, 0});
  EXPECT_NE(leaf->version(), seen) << "the walk stopped at mid and missed the leaf";

  const Vector3 before = leaf->position();  // the chain's world values kept
  root->setPosition({3, 0, 0});
  root->setPosition({4, 0, 0});  // the second walk stops at mid
  const Vector3 now = leaf->position();
  EXPECT_NEAR(now.x, before.x + 2, 1e-5f);
  EXPECT_NEAR(now.y, before.y, 1e-5f);
  EXPECT_NEAR(now.z, before.z, 1e-5f);

  // A child put back while the chain above it is untouched: its version is
  // one physics may hold, so the next change above must bump it again.
  const TransformState kept = leaf->state();
  root->setPosition({5, 0, 0});
  leaf->restore(kept);
  root->setPosition({6, 0, 0});
  EXPECT_NE(leaf->version(), kept.version);

  (void)mid->rotation();  // only the rotation kept at mid
  root->Rotate({0, 90, 0}, Space::World);
  root->Rotate({0, 90, 0}, Space::World);
  EXPECT_NEAR(glm::dot(leaf->forward(), Vector3(0, 0, -1)), 1.0f, 1e-5f);
}

}  // namespace
}  // namespace coretest
