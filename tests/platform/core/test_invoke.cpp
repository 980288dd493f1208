// Delayed calls by name: they fire on scaled time whatever the component's
// enabled or active state, go with their component, and an unknown name is a
// logged error.
#include <gmock/gmock.h>

#include "CoreFixture.h"
#include "platform/core/Registry.h"

namespace coretest {
namespace {
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using DelayedCalls = EngineTest;

// First queues Second with no delay while a pass over the due calls is running, which shows
// whether a call made by a call can run within that same pass.
class Chainer : public platform::Component {
 public:
  void First() {
    Note("Chain.First");
    Invoke("Second", 0);
  }
  void Second() { Note("Chain.Second"); }
};

TEST_F(DelayedCalls, FiresOnceWhenDue) {
  Probe* p = MakeProbe("A");
  // Due at 0.5 s: the first frame brings the clock to 0.25 and nothing fires, the second brings it
  // to 0.5.
  p->Invoke("Ping", 0.5f);
  EXPECT_TRUE(p->IsInvoking("Ping"));
  Frames(1);
  EXPECT_EQ(p->pings, 0);
  Frames(1);
  EXPECT_EQ(p->pings, 1);
  EXPECT_FALSE(p->IsInvoking("Ping"));
  Frames(4);
  EXPECT_EQ(p->pings, 1);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(DelayedCalls, FiresOnADisabledComponentAndOnAnInactiveObject) {
  Probe* disabled = MakeProbe("D");
  Probe* inactive = MakeProbe("I");
  disabled->Invoke("Ping", 0.25f);
  inactive->Invoke("Ping", 0.25f);
  // Switched off only after the calls were made, so this also shows that neither switch cancels a
  // pending call.
  disabled->setEnabled(false);
  inactive->gameObject()->SetActive(false);
  Frames(1);
  EXPECT_EQ(disabled->pings, 1);
  EXPECT_EQ(inactive->pings, 1);
}

TEST_F(DelayedCalls, DoNotFireAfterTheirObjectOrComponentIsDestroyed) {
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  a->Invoke("Ping", 0.5f);
  b->InvokeRepeating("Ping", 0.25f, 0.25f);
  // Destroy takes effect at the end of the frame. The call on `a` is due in the second frame, when
  // its object is already gone.
  platform::Destroy(a->gameObject());
  platform::Destroy(b);
  Frames(4);
  EXPECT_THAT(Matching("A.Ping"), IsEmpty());
  // b's first call was due in the frame it was destroyed at the end of.
  EXPECT_THAT(Matching("B.Ping"), ElementsAre("B.Ping"));
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(DelayedCalls, SceneUnloadCancelsThem) {
  WriteScene("Next", R"({"objects": [{"name": "Fresh"}]})");
  Probe* a = MakeProbe("A");
  a->Invoke("Ping", 0.5f);
  // The load takes the old scene's objects with it, so from here on the test reads the journal and
  // not `a`.
  ASSERT_TRUE(rt().LoadSceneNow("Next"));
  Frames(4);
  EXPECT_THAT(Matching("A.Ping"), IsEmpty());
}

TEST_F(DelayedCalls, UnknownNameIsALoggedErrorOnceNamingTypeAndMethod) {
  Probe* a = MakeProbe("A");
  a->Invoke("NoSuchMethod", 0.25f);
  a->InvokeRepeating("NoSuchRepeat", 0.25f, 0.25f);
  // The repeating call would come due three times here, at 0.25, 0.5 and 0.75; it is dropped at
  // the first failure, which leaves one error for each name.
  Frames(3);
  ASSERT_EQ(Errors().size(), 2u);
  EXPECT_THAT(Errors()[0], HasSubstr("Probe"));
  EXPECT_THAT(Errors()[0], HasSubstr("\"NoSuchMethod\""));
  EXPECT_THAT(Errors()[1], HasSubstr("\"NoSuchRepeat\""));  // once, not every period
  EXPECT_FALSE(a->IsInvoking("NoSuchRepeat"));
  EXPECT_EQ(Matching("A.Update").size(), 3u);  // and the game goes on
}

TEST_F(DelayedCalls, MethodTakingTextIsCalledWithEmptyText) {
  Probe* a = MakeProbe("A");
  a->Invoke("Echo", 0.25f);
  Frames(1);
  EXPECT_THAT(Matching("A.Echo"), ElementsAre("A.Echo:"));
  std::string text = "hello";
  // Called directly, Echo gets the text passed in; the delayed call above had none to give, so its
  // entry ends at the colon. The result tells whether the name was found.
  EXPECT_TRUE(a->CallMethod("Echo", &text));
  EXPECT_FALSE(a->CallMethod("Nope"));
  EXPECT_THAT(Matching("A.Echo"), ElementsAre("A.Echo:", "A.Echo:hello"));
}

TEST_F(DelayedCalls, InvokeRepeatingFiresEveryRateUntilCancelled) {
  Probe* a = MakeProbe("A");
  a->InvokeRepeating("Ping", 0.5f, 0.25f);
  Frames(1);
  EXPECT_EQ(a->pings, 0);
  Frames(3);  // due at 0.5, 0.75, 1.0
  EXPECT_EQ(a->pings, 3);
  EXPECT_TRUE(a->IsInvoking("Ping"));
  a->CancelInvoke("Ping");
  EXPECT_FALSE(a->IsInvoking("Ping"));
  Frames(3);
  EXPECT_EQ(a->pings, 3);
}

TEST_F(DelayedCalls, CancelInvokeWithoutANameCancelsOnlyThisComponentsCalls) {
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  a->Invoke("Ping", 0.25f);
  // A second call under another name, so that cancelling without a name has more than one to
  // remove.
  a->InvokeRepeating("Echo", 0.25f, 0.25f);
  b->Invoke("Ping", 0.25f);
  a->CancelInvoke();
  EXPECT_FALSE(a->IsInvoking("Ping"));
  EXPECT_FALSE(a->IsInvoking("Echo"));
  EXPECT_TRUE(b->IsInvoking("Ping"));
  Frames(2);
  EXPECT_THAT(Matching("A.Ping"), IsEmpty());
  EXPECT_THAT(Matching("A.Echo"), IsEmpty());
  EXPECT_THAT(Matching("B.Ping"), ElementsAre("B.Ping"));
}

// A typed call keeps the timing of a named one and is told apart from it:
// cancelling one leaves the other, and it goes with its component.
TEST_F(DelayedCalls, TypedCallsFireRepeatAndCancelApartFromNamedOnes) {
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  a->Invoke<&Probe::Ping>(0.5f);
  // The same method is now queued twice for the same moment, once typed and once by name. After
  // the named one is cancelled, one ping and not two shows that only that call went.
  a->Invoke("Ping", 0.5f);
  b->InvokeRepeating<&Probe::Ping>(0.25f, 0.25f);
  EXPECT_TRUE(a->IsInvoking<&Probe::Ping>());
  EXPECT_FALSE(b->IsInvoking("Ping"));
  a->CancelInvoke("Ping");
  EXPECT_TRUE(a->IsInvoking<&Probe::Ping>());
  Frames(2);
  EXPECT_EQ(a->pings, 1);
  EXPECT_FALSE(a->IsInvoking<&Probe::Ping>());
  // Due at 0.25 and 0.5, so two frames give two pings.
  EXPECT_EQ(b->pings, 2);
  b->CancelInvoke<&Probe::Ping>();
  Frames(2);
  EXPECT_EQ(b->pings, 2);
  a->Invoke<&Probe::Ping>(0.5f);
  // The typed call just queued goes with the component. The one "A.Ping" counted below is the
  // earlier one, read from the journal because `a` is gone by then.
  platform::Destroy(a);
  Frames(2);
  EXPECT_EQ(Matching("A.Ping").size(), 1u);
  EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(DelayedCalls, CallsMadeByACallWaitForTheNextPass) {
  auto* c = scene().CreateObject("Chain")->AddComponent<Chainer>();
  c->Invoke("First", 0.25f);
  // First runs in this frame and queues Second for the current time. Second is already due, yet it
  // waits for the next frame, so a method that keeps invoking itself with no delay cannot trap a
  // frame in an endless pass.
  Frames(1);
  EXPECT_THAT(Matching("Chain."), ElementsAre("Chain.First"));
  Frames(1);
  EXPECT_THAT(Matching("Chain."), ElementsAre("Chain.First", "Chain.Second"));
}

TEST_F(DelayedCalls, DueCallsRunInOrderOfTheirDueTime) {
  Probe* a = MakeProbe("A");
  Probe* b = MakeProbe("B");
  // All three calls fall due within one frame of 0.25 s. The call for 0.2 is made first but runs
  // last, and the two for 0.1 tie and run in the order they were made.
  a->Invoke("Ping", 0.2f);
  b->Invoke("Ping", 0.1f);
  a->Invoke("Echo", 0.1f);
  Frames(1);
  std::vector<std::string> calls;
  // Matching takes a single prefix and could not show how the calls of both probes interleave, so
  // the journal is filtered here, which also leaves out the per-frame handlers.
  for (auto& e : Journal())
    if (e.ends_with(".Ping") || e.starts_with("A.Echo")) calls.push_back(e);
  EXPECT_THAT(calls, ElementsAre("B.Ping", "A.Echo:", "A.Ping"));
}

}  // namespace

// Invoke with a string finds a method by these names; without this line both "First" and "Second"
// would be logged as unknown.
REGISTER_COMPONENT(Chainer) { r.method("First", &Chainer::First).method("Second", &Chainer::Second); }

}  // namespace coretest
