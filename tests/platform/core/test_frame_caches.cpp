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

// The frame's start pass skips its walk while nothing was switched on; each
// way of switching a waiting component on must still get it started, by that
// pass alone (StartOnly has no per-frame handler to start it otherwise).
TEST_F(FrameCaches, AWaitingComponentStartsTheFrameAfterItIsSwitchedOn) {
  struct Case {
    const char* how;
    void (*switchOn)(GameObject* holder, GameObject* parent, StartOnly* c);
  };
  const Case cases[] = {
      {"enabled", [](GameObject*, GameObject*, StartOnly* c) { c->setEnabled(true); }},
      {"its object activated", [](GameObject* holder, GameObject*, StartOnly*) { holder->SetActive(true); }},
      {"its parent activated", [](GameObject*, GameObject* parent, StartOnly*) { parent->SetActive(true); }},
      {"moved out from under an inactive parent",
       [](GameObject* holder, GameObject*, StartOnly*) { holder->transform()->setParent(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    GameObject* parent = scene().CreateObject("Parent");
    GameObject* holder = scene().CreateObject("Holder", parent->transform());
    auto* waiting = holder->AddComponent<StartOnly>();
    if (std::string(c.how) == "enabled") waiting->setEnabled(false);
    else if (std::string(c.how) == "its object activated") holder->SetActive(false);
    else parent->SetActive(false);
    Frames(2);
    ASSERT_FALSE(waiting->started);
    c.switchOn(holder, parent, waiting);
    Frames(1);
    EXPECT_TRUE(waiting->started);
    scene().Destroy(parent);
    Frames(1);
  }
}

// One Start switches on a component the pass has already passed: it starts on
// the next frame, as when every frame walked the whole list.
TEST_F(FrameCaches, AComponentSwitchedOnByAnotherStartStartsOnTheNextFrame) {
  GameObject* early = scene().CreateObject("Early");
  auto* waiting = early->AddComponent<StartOnly>();
  waiting->setEnabled(false);
  Frames(1);
  GameObject* late = scene().CreateObject("Late");
  auto* starter = late->AddComponent<Hook>();
  starter->start = [&] { waiting->setEnabled(true); };
  starter->setEnabled(false);
  Frames(1);
  starter->setEnabled(true);
  Frames(1);  // the starter starts; the waiting one came before it in the walk
  EXPECT_FALSE(waiting->started);
  Frames(1);
  EXPECT_TRUE(waiting->started);
}

}  // namespace
}  // namespace coretest
