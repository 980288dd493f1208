// What a frame walks is cached by the scene; these check that the caches
// follow every change a game makes between and during frames.
#include <gmock/gmock.h>

#include "CoreFixture.h"

namespace coretest {
namespace {
using platform::GameObject;
using ::testing::ElementsAre;

// Update comes from a base class: the derived class must still be updated.
class UpdatingBase : public platform::Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};
class DerivedWithoutOwnUpdate : public UpdatingBase {};

// Only Start, no per-frame handler at all.
class StartOnly : public platform::Component {
 public:
  bool started = false;
  void Start() override { started = true; }
};

using FrameCaches = EngineTest;

TEST_F(FrameCaches, ActiveInHierarchyFollowsReparentingAndAncestors) {
  GameObject* hidden = scene().CreateObject("Hidden");
  hidden->SetActive(false);
  GameObject* grand = scene().CreateObject("Grand");
  Probe* p = MakeProbe("P", grand);
  Frames(1);
  ASSERT_EQ(Matching("P.Update").size(), 1u);

  grand->transform()->setParent(hidden->transform(), false);
  EXPECT_FALSE(p->gameObject()->activeInHierarchy());
  Frames(1);
  EXPECT_EQ(Matching("P.Update").size(), 1u);

  hidden->SetActive(true);
  EXPECT_TRUE(p->gameObject()->activeInHierarchy());
  grand->SetActive(false);
  EXPECT_FALSE(p->gameObject()->activeInHierarchy());
  grand->SetActive(true);
  grand->transform()->setParent(nullptr, false);
  hidden->SetActive(false);
  EXPECT_TRUE(p->gameObject()->activeInHierarchy());
  Frames(1);
  EXPECT_EQ(Matching("P.Update").size(), 2u);
}

TEST_F(FrameCaches, HandlersReachComponentsAddedRemovedAndInheritedAtRunTime) {
  GameObject* go = scene().CreateObject("Holder");
  Frames(1);
  auto* derived = go->AddComponent<DerivedWithoutOwnUpdate>();
  auto* startOnly = go->AddComponent<StartOnly>();
  Frames(2);
  EXPECT_EQ(derived->updates, 2);
  EXPECT_TRUE(startOnly->started);

  scene().Destroy(derived);
  Frames(1);
  EXPECT_EQ(go->GetComponent<UpdatingBase>(), nullptr);
  EXPECT_TRUE(scene().FindObjectsOfType<UpdatingBase>().empty());
}

TEST_F(FrameCaches, FindObjectsOfTypeSeesObjectsMadeAndDestroyedBetweenLookUps) {
  Probe* a = MakeProbe("A");
  EXPECT_THAT(scene().FindObjectsOfType<Probe>(), ElementsAre(a));
  Probe* b = MakeProbe("B");
  EXPECT_THAT(scene().FindObjectsOfType<Probe>(), ElementsAre(a, b));
  b->gameObject()->SetActive(false);
  EXPECT_THAT(scene().FindObjectsOfType<Probe>(), ElementsAre(a));
  b->gameObject()->SetActive(true);
  scene().Destroy(a->gameObject());
  Frames(1);
  EXPECT_THAT(scene().FindObjectsOfType<Probe>(), ElementsAre(b));
  EXPECT_EQ(scene().FindObjectOfType<Probe>(), b);
}

}  // namespace
}  // namespace coretest
