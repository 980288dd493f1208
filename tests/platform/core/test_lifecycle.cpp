// Handler order: Awake, OnEnable, Start, the per-frame handlers, OnDisable and
// OnDestroy, across components, enable/disable and activate/deactivate.
#include <gmock/gmock.h>

#include "CoreFixture.h"

namespace coretest {
namespace {
using platform::GameObject;
using platform::Ref;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using LifecycleOrder = EngineTest;

// MakeProbe alone yields Awake and OnEnable; Start waits for the first frame. After that, each
// OnDisable or OnEnable marks a real change in whether the component is both enabled and on an
// active object, so switching one flag while the other is already off journals nothing.
TEST_F(LifecycleOrder, TwoComponentsThroughEnableDisableAndActivateCycle) {
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  Frames(1);
  a->setEnabled(false);
  Frames(1);
  a->setEnabled(true);
  b->gameObject()->SetActive(false);
  Frames(1);
  b->gameObject()->SetActive(true);
  // Disabled while its object is inactive: neither OnDisable nor OnEnable again.
  a->gameObject()->SetActive(false);
  a->setEnabled(false);
  // Still silent: the object is active again but the component is disabled, so the last OnEnable
  // in the expected list comes from the next line.
  a->gameObject()->SetActive(true);
  a->setEnabled(true);
  Frames(1);

  EXPECT_THAT(Lifecycle(), ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable",  //
                                       "A.Start", "B.Start",                              //
                                       "A.OnDisable", "A.OnEnable", "B.OnDisable",        //
                                       "B.OnEnable", "A.OnDisable", "A.OnEnable"));
}

TEST_F(LifecycleOrder, NoUpdateWhileDisabledOrInactiveAndStartOnlyOnce) {
  Probe* a = MakeProbe("A");
  Frames(1);
  a->setEnabled(false);
  Frames(2);
  a->setEnabled(true);
  // Enabled again first, so the next two frames are held back by the inactive object alone.
  a->gameObject()->SetActive(false);
  Frames(2);
  a->gameObject()->SetActive(true);
  Frames(1);
  // Six frames run: 1 updates, 2 pass disabled, 2 pass inactive, 1 updates, which makes 2.
  EXPECT_EQ(Matching("A.Update").size(), 2u);
  EXPECT_EQ(Matching("A.Start").size(), 1u);
  EXPECT_EQ(Matching("A.Awake").size(), 1u);
}

TEST_F(LifecycleOrder, StartComesBeforeTheFirstFixedUpdateAndUpdate) {
  Probe* a = MakeProbe("A");
  Frames(1);
  std::vector<std::string> first;
  for (auto& e : Matching("A.")) first.push_back(e);
  // Guards the indexing below: places 0 and 1 hold Awake and OnEnable, so Start is expected at 2
  // and the first FixedUpdate at 3.
  ASSERT_GE(first.size(), 5u);
  EXPECT_EQ(first[2], "A.Start");
  EXPECT_EQ(first[3], "A.FixedUpdate");
  EXPECT_EQ(Matching("A.Update").size(), 1u);
  // 0.25 / 0.02 is 12.5, and only the 12 whole steps run in this frame.
  EXPECT_EQ(Matching("A.FixedUpdate").size(), 12u);  // 0.25 s of 0.02 s steps
  EXPECT_TRUE(a->startedFlag);
}

TEST_F(LifecycleOrder, ComponentAddedDuringUpdateStartsBeforeItsNextHandler) {
  GameObject* spawner = scene().CreateObject("Spawner");
  auto* hook = spawner->AddComponent<Hook>();
  // The frame check keeps the second frame from making another Late, which would break the counts
  // below.
  hook->update = [&] {
    if (platform::Time::frameCount() == 1) MakeProbe("Late");
  };
  Frames(2);
  // Created mid-frame: awake at once, started before its next handler (this
  // frame's LateUpdate), its first FixedUpdate and Update on the next frame.
  auto late = Matching("Late.");
  ASSERT_GE(late.size(), 6u);
  EXPECT_THAT(std::vector<std::string>(late.begin(), late.begin() + 6),
              ElementsAre("Late.Awake", "Late.OnEnable", "Late.Start", "Late.LateUpdate", "Late.OnGUI",
                          "Late.FixedUpdate"));
  EXPECT_EQ(Matching("Late.Start").size(), 1u);
  // Two frames ran but only one Update: Late was made during the first frame's Update and did not
  // join it.
  EXPECT_EQ(Matching("Late.Update").size(), 1u);
}

TEST_F(LifecycleOrder, ComponentEnabledMidStepIsStartedBeforeATriggerCall) {
  // Physics delivers triggers from its step hook; it starts the receiver first
  // through Scene::EnsureStarted, as the frame does before any handler.
  Probe* receiver = MakeProbe("R");
  // Disabling before any frame leaves the receiver awake but not started, which is why OnDisable
  // comes before Start in the expected list.
  receiver->setEnabled(false);
  GameObject* other = scene().CreateObject("Enabler");
  auto* hook = other->AddComponent<Hook>();
  // FixedUpdate runs several times a frame, so the enabled() test makes this a single switch, done
  // inside a step rather than between frames.
  hook->fixedUpdate = [&] {
    if (platform::Time::frameCount() == 1 && !receiver->enabled()) receiver->setEnabled(true);
  };
  rt().hooks.physicsStep = [&] {
    // The empty-journal test limits the simulated trigger to one call; isActiveAndEnabled() holds
    // it back until the hook has enabled the receiver.
    if (receiver->isActiveAndEnabled() && Matching("R.Trigger").empty()) {
      platform::Scene::EnsureStarted(*receiver);
      Note("R.Trigger");
    }
  };
  Frames(2);
  // The lambda holds the local receiver by reference, so it must not stay in the runtime's hooks
  // after this body returns.
  rt().hooks.physicsStep = nullptr;
  EXPECT_THAT(Lifecycle(), ElementsAre("R.Awake", "R.OnEnable", "R.OnDisable", "R.OnEnable", "R.Start", "R.Trigger"));
  EXPECT_EQ(Matching("R.Start").size(), 1u);
}

TEST_F(LifecycleOrder, InactiveObjectAwakesWhenFirstActivated) {
  GameObject* go = scene().CreateObject("Sleeper");
  go->SetActive(false);
  auto probe = std::make_unique<Probe>();
  probe->label = "S";
  go->attach(std::move(probe));
  Frames(2);
  EXPECT_THAT(Journal(), IsEmpty());
  go->SetActive(true);
  Frames(1);
  // A second round of deactivation repeats only OnDisable and OnEnable; Awake and Start stay at
  // one each.
  go->SetActive(false);
  go->SetActive(true);
  EXPECT_THAT(Lifecycle(), ElementsAre("S.Awake", "S.OnEnable", "S.Start", "S.OnDisable", "S.OnEnable"));
}

TEST_F(LifecycleOrder, ChildFollowsItsParentsActivation) {
  Probe* parent = MakeProbe("Parent");
  Probe* child = MakeProbe("Child", parent->gameObject());
  parent->gameObject()->SetActive(false);
  EXPECT_TRUE(child->gameObject()->activeSelf());
  EXPECT_FALSE(child->gameObject()->activeInHierarchy());
  Frames(1);
  EXPECT_THAT(Matching("Child.Update"), IsEmpty());
  parent->gameObject()->SetActive(true);
  // Parent comes before child both going off and coming on. There is no Start, since the only
  // frame ran while both were inactive.
  EXPECT_THAT(Lifecycle(), ElementsAre("Parent.Awake", "Parent.OnEnable", "Child.Awake", "Child.OnEnable",
                                       "Parent.OnDisable", "Child.OnDisable", "Parent.OnEnable",
                                       "Child.OnEnable"));
}

TEST_F(LifecycleOrder, DestroyTakesEffectAtTheEndOfTheFrame) {
  Probe* victim = MakeProbe("V");
  Probe* child = MakeProbe("C", victim->gameObject());
  Probe* watcher = MakeProbe("W");
  Ref<GameObject> kept = victim->gameObject();
  Ref<Probe> keptProbe = victim;
  Ref<GameObject> keptChild = child->gameObject();
  auto* hook = watcher->gameObject()->AddComponent<Hook>();
  bool seenInLateUpdate = false;
  hook->update = [&] {
    if (platform::Time::frameCount() == 2) platform::Destroy(victim->gameObject());
  };
  // Destroy was called in this same frame's Update, yet the handles and Find must still reach the
  // object here.
  hook->lateUpdate = [&] {
    if (platform::Time::frameCount() == 2) seenInLateUpdate = kept && keptProbe && platform::Find("V");
  };
  Frames(1);
  // Drops Awake, OnEnable, Start and the first frame's handlers, so the checks below count from
  // the second frame only.
  Journal().clear();
  Frames(1);
  EXPECT_TRUE(seenInLateUpdate);
  EXPECT_FALSE(kept);
  EXPECT_FALSE(keptProbe);
  EXPECT_FALSE(keptChild);
  EXPECT_EQ(kept.get(), nullptr);
  EXPECT_EQ(platform::Find("V"), nullptr);
  EXPECT_EQ(platform::Find("C"), nullptr);
  // Its handlers ran to the end of the frame, then it went, child included.
  EXPECT_EQ(Matching("V.LateUpdate").size(), 1u);
  EXPECT_THAT(Lifecycle(), ElementsAre("V.OnDisable", "V.OnDestroy", "C.OnDisable", "C.OnDestroy"));
  EXPECT_EQ(Journal().back(), "C.OnDestroy");
  EXPECT_EQ(scene().objects().size(), 1u);
  Frames(1);
  // The one entry dates from the second frame; the third adds none.
  EXPECT_THAT(Matching("V.Update"), ElementsAre("V.Update"));
}

TEST_F(LifecycleOrder, DestroyingAComponentKeepsItsObject) {
  Probe* a = MakeProbe("A");
  Ref<Probe> handle = a;
  Ref<platform::Component> asComponent = handle;
  platform::Destroy(a);
  EXPECT_TRUE(handle);
  Frames(1);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(asComponent);
  ASSERT_NE(platform::Find("A"), nullptr);
  EXPECT_EQ(platform::Find("A")->GetComponent<Probe>(), nullptr);
  // Destroy waits for the end of the frame, so the frame still ran it once.
  EXPECT_THAT(Lifecycle(), ElementsAre("A.Awake", "A.OnEnable", "A.Start", "A.OnDisable", "A.OnDestroy"));
  EXPECT_EQ(Matching("A.Update").size(), 1u);
}

TEST_F(LifecycleOrder, DestroyingTwiceInOneFrameDestroysOnce) {
  Probe* a = MakeProbe("A");
  platform::Destroy(a->gameObject());
  platform::Destroy(a->gameObject());
  Frames(1);
  EXPECT_EQ(Matching("A.OnDestroy").size(), 1u);
  EXPECT_TRUE(scene().objects().empty());
}

TEST_F(LifecycleOrder, DestroyRequestsMadeDuringDestructionAreSafe) {
  // OnDestroy that destroys its own child, objects that destroy each other,
  // a component destroyed twice, a parent destroying its child's component,
  // and a child made after its parent's Destroy.
  Probe* parent = MakeProbe("Parent");
  Probe* child = MakeProbe("Child", parent->gameObject());
  auto* parentHook = parent->gameObject()->AddComponent<Hook>();
  // The child already goes with its parent, so both requests concern something whose destruction
  // is under way.
  parentHook->onDestroy = [&] {
    platform::Destroy(child->gameObject());
    platform::Destroy(child);
  };
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  auto* aHook = a->gameObject()->AddComponent<Hook>();
  auto* bHook = b->gameObject()->AddComponent<Hook>();
  aHook->onDestroy = [&] { platform::Destroy(b->gameObject()); };
  bHook->onDestroy = [&] { platform::Destroy(a->gameObject()); };
  Probe* twice = MakeProbe("Twice");
  platform::Destroy(parent->gameObject());
  MakeProbe("LateChild", parent->gameObject());  // made after the request: goes with its parent
  platform::Destroy(a->gameObject());
  platform::Destroy(b->gameObject());
  platform::Destroy(twice);
  platform::Destroy(twice);
  // The extra frames would bring out any request left over from an OnDestroy as a second call.
  Frames(3);
  for (const char* who : {"Parent", "Child", "LateChild", "A", "B", "Twice"})
    EXPECT_EQ(Matching(std::string(who) + ".OnDestroy").size(), 1u) << who;
  // Only the component of Twice was destroyed, so its object is the one that stays.
  ASSERT_EQ(scene().objects().size(), 1u);
  EXPECT_EQ(scene().objects()[0]->name, "Twice");
}

}  // namespace
}  // namespace coretest
