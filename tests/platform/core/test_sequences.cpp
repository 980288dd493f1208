// Timed sequences: the body up to its first wait runs inside StartSequence;
// Wait is on scaled time, NextFrame and EndOfFrame on the frame's steps; time
// scale 0 holds them; deactivation and destruction stop them (disable does
// not); and every value a sequence holds is destroyed exactly once.
#include <gmock/gmock.h>

#include "CoreFixture.h"

namespace coretest {
namespace {
using platform::EndOfFrame;
using platform::GameObject;
using platform::NextFrame;
using platform::Sequence;
using platform::Wait;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts every construction and destruction, to catch a leaked or doubly
// destroyed coroutine frame. Notes a destruction that comes after its owner's.
struct Counted {
  static int made, gone, afterOwner;
  static bool ownerGone;
  int value;
  explicit Counted(int v) : value(v) { ++made; }
  // Copies and moves count as made too, since each yields an object whose destructor will run;
  // leave one out and live() would fall below the true number.
  Counted(const Counted& o) : value(o.value) { ++made; }
  Counted(Counted&& o) noexcept : value(o.value) { ++made; }
  ~Counted() {
    ++gone;
    // ~Runner sets ownerGone, so a value still held by a sequence after its component has gone is
    // counted here.
    if (ownerGone) ++afterOwner;
  }
  static int live() { return made - gone; }
  // The counters are static and outlast a test, so SetUp calls this, and so must a test that goes
  // on counting after a Runner was destroyed.
  static void ResetCounts() { made = gone = afterOwner = 0, ownerGone = false; }
};
int Counted::made = 0, Counted::gone = 0, Counted::afterOwner = 0;
bool Counted::ownerGone = false;

class Runner : public platform::Component {
 public:
  ~Runner() override { Counted::ownerGone = true; }

  // The text is taken by value because the coroutine frame then keeps its own copy; a reference to
  // a caller's temporary would dangle after the first wait.
  Sequence Steps(std::string name) {
    Note(name + ".1");
    co_await Wait(1);
    Note(name + ".2");
    co_await NextFrame();
    Note(name + ".3");
  }
  Sequence WaitThenNote(float seconds, std::string text) {
    co_await Wait(seconds);
    Note(text);
  }
  Sequence NextFrameNote(std::string text) {
    co_await NextFrame();
    Note(text);
  }
  Sequence EndOfFrameNote(std::string text) {
    co_await EndOfFrame();
    Note(text);
  }
  // The inner sequence is started from a running one and hands control back at its own first wait,
  // so outer.2 is noted before inner.next.
  Sequence Outer() {
    Note("outer.1");
    StartSequence(NextFrameNote("inner.next"));
    Note("outer.2");
    co_await NextFrame();
    Note("outer.next");
  }
  // Holds two counted values while it waits, the parameter and the local. With c = 1 the local is
  // 2, so the note reads hold.3.
  Sequence Hold(Counted c, float seconds) {
    Counted local(c.value + 1);
    co_await Wait(seconds);
    Note("hold." + std::to_string(c.value + local.value));
  }
  Sequence Immediate(Counted c) {
    Note("immediate." + std::to_string(c.value));
    // The co_return is what makes this a coroutine at all, one that ends without ever waiting.
    co_return;
  }
  // The object goes inactive while the body is still running, when its frame cannot be destroyed
  // yet, so the stop has to take effect at the co_await.
  Sequence DeactivateSelfFirst() {
    gameObject()->SetActive(false);
    co_await NextFrame();
    Note("ran on after deactivating");
  }
  Sequence StopAllFirst() {
    StopAllSequences();
    co_await NextFrame();
    Note("ran on after StopAllSequences");
  }
  // Here the stop comes after the scheduler has resumed the body; in StopAllFirst it comes while
  // StartSequence is still on the stack.
  Sequence StopAllLater() {
    co_await NextFrame();
    StopAllSequences();
    co_await NextFrame();
    Note("ran on after StopAllSequences");
  }
};

class Sequences : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Counted::ResetCounts();
    go_ = scene().CreateObject("Runner");
    runner_ = go_->AddComponent<Runner>();
    auto probe = std::make_unique<Probe>();
    probe->label = "R";
    // The label is set before attaching, so what the probe journals from then on carries the name
    // R.
    go_->attach(std::move(probe));
    // Drops whatever the set-up journaled, so a test can compare the whole journal.
    Journal().clear();
  }
  // Position of an entry in the journal; -1 when absent.
  static int At(const std::string& entry, int from = 0) {
    // An absent entry's -1 sorts before every real position, so an order check alone does not
    // prove that its earlier entry exists.
    auto& j = Journal();
    for (int i = from; i < static_cast<int>(j.size()); ++i)
      if (j[i] == entry) return i;
    return -1;
  }
  GameObject* go_ = nullptr;
  Runner* runner_ = nullptr;
};

TEST_F(Sequences, BodyUpToTheFirstWaitRunsInsideStartSequence) {
  runner_->StartSequence(runner_->Steps("s"));
  Note("caller");
  EXPECT_THAT(Journal(), ElementsAre("s.1", "caller"));

  Journal().clear();
  runner_->StartSequence(runner_->Outer());
  Note("caller");
  EXPECT_THAT(Journal(), ElementsAre("outer.1", "outer.2", "caller"));
  Frames(1);
  EXPECT_NE(At("outer.next"), -1);
  EXPECT_NE(At("inner.next"), -1);
}

TEST_F(Sequences, SequenceWithoutAWaitFinishesInsideStartSequence) {
  runner_->StartSequence(runner_->Immediate(Counted(7)));
  EXPECT_THAT(Journal(), ElementsAre("immediate.7"));
  // The temporary argument dies at the end of the statement above and the coroutine frame when the
  // body ends, so nothing is live although no engine frame has run.
  EXPECT_EQ(Counted::live(), 0);
  EXPECT_EQ(rt().scheduler().sequenceCount(), 0u);
}

TEST_F(Sequences, WaitCountsScaledSeconds) {
  platform::Time::setTimeScale(0.5f);
  runner_->StartSequence(runner_->WaitThenNote(1.0f, "waited"));
  Frames(7);  // 7 x 0.25 x 0.5 = 0.875 scaled seconds
  EXPECT_EQ(At("waited"), -1);
  // Cleared so that the positions below all come from the eighth frame, which brings the wait to
  // exactly 1.0 scaled second.
  Journal().clear();
  Frames(1);
  ASSERT_NE(At("waited"), -1);
  // Resumed between Update and LateUpdate.
  EXPECT_LT(At("R.Update"), At("waited"));
  EXPECT_LT(At("waited"), At("R.LateUpdate"));
}

TEST_F(Sequences, WaitOfZeroAndNextFrameResumeOnTheFollowingFrame) {
  // Starting both from Update, ahead of the point where waits resume, shows that neither resumes
  // in the frame that started it. The frame count check keeps the second frame from starting them
  // again.
  auto* hook = go_->AddComponent<Hook>();
  hook->update = [&] {
    if (platform::Time::frameCount() == 1) {
      runner_->StartSequence(runner_->NextFrameNote("next"));
      runner_->StartSequence(runner_->WaitThenNote(0, "zero"));
    }
  };
  Frames(1);
  EXPECT_EQ(At("next"), -1);
  EXPECT_EQ(At("zero"), -1);
  Journal().clear();
  Frames(1);
  EXPECT_LT(At("R.Update"), At("next"));
  EXPECT_LT(At("next"), At("zero"));
  EXPECT_LT(At("zero"), At("R.LateUpdate"));
}

TEST_F(Sequences, EndOfFrameResumesAfterTheGuiPassAndBeforeDestruction) {
  Probe* victim = MakeProbe("V");
  auto* hook = go_->AddComponent<Hook>();
  hook->update = [&] {
    if (platform::Time::frameCount() == 1) {
      runner_->StartSequence(runner_->EndOfFrameNote("eof"));
      // Destruction is deferred to the end of the frame, so V is still there when the sequence
      // resumes and gets its OnDestroy later in the same frame.
      platform::Destroy(victim->gameObject());
    }
  };
  Frames(1);
  ASSERT_NE(At("eof"), -1);
  EXPECT_LT(At("R.OnGUI"), At("eof"));
  EXPECT_LT(At("eof"), At("V.OnDestroy"));
}

TEST_F(Sequences, TimeScaleZeroHoldsSequencesAndDelayedCallsUntilResumed) {
  auto probe = go_->GetComponent<Probe>();
  runner_->StartSequence(runner_->WaitThenNote(0.5f, "waited"));
  runner_->StartSequence(runner_->NextFrameNote("next"));
  runner_->StartSequence(runner_->EndOfFrameNote("eof"));
  probe->Invoke("Ping", 0.5f);
  // Set after the starts, so everything is already waiting when time stops. The ten frames then
  // add 10 x 0.25 = 2.5 real seconds and no scaled ones.
  platform::Time::setTimeScale(0);
  Frames(10);
  EXPECT_EQ(At("waited"), -1);
  EXPECT_EQ(At("next"), -1);
  EXPECT_EQ(At("eof"), -1);
  EXPECT_EQ(probe->pings, 0);
  EXPECT_EQ(platform::Time::time(), 0);
  EXPECT_FLOAT_EQ(platform::Time::realtimeSinceStartup(), 2.5f);
  EXPECT_THAT(Matching("R.FixedUpdate"), IsEmpty());
  EXPECT_EQ(Matching("R.Update").size(), 10u);  // frames go on

  platform::Time::setTimeScale(1);
  Frames(1);
  EXPECT_NE(At("next"), -1);
  EXPECT_NE(At("eof"), -1);
  EXPECT_EQ(At("waited"), -1);  // 0.25 of its 0.5 scaled seconds
  EXPECT_EQ(probe->pings, 0);
  Frames(1);
  EXPECT_NE(At("waited"), -1);
  EXPECT_EQ(probe->pings, 1);
}

TEST_F(Sequences, KeepRunningWhileTheComponentIsDisabled) {
  runner_->StartSequence(runner_->Steps("s"));
  runner_->setEnabled(false);
  // Four frames of 0.25 complete Wait(1), and NextFrame takes the fifth.
  Frames(5);
  EXPECT_THAT(Matching("s."), ElementsAre("s.1", "s.2", "s.3"));
}

TEST_F(Sequences, StopWhenTheObjectOrAParentIsDeactivated) {
  runner_->StartSequence(runner_->Steps("own"));
  GameObject* child = scene().CreateObject("Child", go_->transform());
  auto* childRunner = child->AddComponent<Runner>();
  childRunner->StartSequence(childRunner->Steps("child"));
  Frames(1);
  go_->SetActive(false);
  Frames(4);
  // One active frame before and four after would complete the one-second wait if it had only been
  // held, so a missing own.2 proves a stop.
  go_->SetActive(true);
  Frames(4);
  EXPECT_THAT(Matching("own."), ElementsAre("own.1"));
  EXPECT_THAT(Matching("child."), ElementsAre("child.1"));
  EXPECT_EQ(rt().scheduler().sequenceCount(), 0u);
}

TEST_F(Sequences, DeactivatingItsOwnObjectBeforeTheFirstWaitStopsIt) {
  runner_->StartSequence(runner_->DeactivateSelfFirst());
  EXPECT_FALSE(go_->activeSelf());
  // Switched on again so that the silence cannot be put down to the object being inactive.
  go_->SetActive(true);
  Frames(3);
  EXPECT_EQ(At("ran on after deactivating"), -1);
  EXPECT_EQ(rt().scheduler().sequenceCount(), 0u);
}

TEST_F(Sequences, StopAllSequencesFromInsideASequenceStopsItAtItsNextWait) {
  runner_->StartSequence(runner_->StopAllFirst());
  runner_->StartSequence(runner_->StopAllLater());
  Frames(3);
  EXPECT_EQ(At("ran on after StopAllSequences"), -1);
  EXPECT_EQ(rt().scheduler().sequenceCount(), 0u);
}

TEST_F(Sequences, StartSequenceOnAnInactiveObjectIsAnError) {
  go_->SetActive(false);
  // Emptied after the switch-off, so the check below covers even the part of the body before its
  // first wait: none of it may run.
  Journal().clear();
  runner_->StartSequence(runner_->Steps("s"));
  EXPECT_THAT(Journal(), IsEmpty());
  ASSERT_EQ(Errors().size(), 1u);
  EXPECT_THAT(Errors()[0], ::testing::HasSubstr("\"Runner\""));
}

TEST_F(Sequences, CapturedValuesAreDestroyedOnceWhetherFinishedStoppedOrOrphaned) {
  // Finished normally.
  runner_->StartSequence(runner_->Hold(Counted(1), 0.5f));
  EXPECT_EQ(Counted::live(), 2);  // the frame's copy of the argument and its local
  Frames(2);
  EXPECT_THAT(Matching("hold."), ElementsAre("hold.3"));
  EXPECT_EQ(Counted::live(), 0);

  // Stopped mid-wait.
  runner_->StartSequence(runner_->Hold(Counted(1), 5));
  runner_->StartSequence(runner_->Hold(Counted(1), 5));
  EXPECT_EQ(Counted::live(), 4);
  // Stopping frees both waiting coroutine frames at once, two values each, with no engine frame in
  // between.
  runner_->StopAllSequences();
  EXPECT_EQ(Counted::live(), 0);

  // Stopped by deactivation.
  runner_->StartSequence(runner_->Hold(Counted(1), 5));
  go_->SetActive(false);
  EXPECT_EQ(Counted::live(), 0);
  go_->SetActive(true);

  // Its object destroyed: the frame goes before the component does.
  runner_->StartSequence(runner_->Hold(Counted(1), 5));
  platform::Destroy(go_);
  // Destroy has only been requested, so the values stay live until the next frame carries it out.
  EXPECT_EQ(Counted::live(), 2);
  Frames(1);
  EXPECT_EQ(Counted::live(), 0);
  EXPECT_TRUE(Counted::ownerGone);
  EXPECT_EQ(Counted::afterOwner, 0);
  // The one entry is from the first case; the stopped sequences never got past their wait.
  EXPECT_EQ(Matching("hold.").size(), 1u);
  Frames(1);  // the stopped entry is swept on the next pass
  EXPECT_EQ(rt().scheduler().sequenceCount(), 0u);
}

TEST_F(Sequences, SceneUnloadAndResetDestroyWaitingFrames) {
  WriteScene("Empty", R"({"objects": [{"name": "Fresh"}]})");
  runner_->StartSequence(runner_->Hold(Counted(1), 5));
  GameObject* other = scene().CreateObject("Other");
  auto* otherRunner = other->AddComponent<Runner>();
  // Due on the very next frame, so its silence over the two frames below shows that it went with
  // the old scene.
  otherRunner->StartSequence(otherRunner->NextFrameNote("other"));
  ASSERT_TRUE(rt().LoadSceneNow("Empty"));
  EXPECT_EQ(Counted::live(), 0);
  EXPECT_EQ(Counted::afterOwner, 0);
  Frames(2);
  EXPECT_EQ(At("other"), -1);

  // The runners of the old scene have set ownerGone, which would make the values destroyed below
  // count as late.
  Counted::ResetCounts();
  GameObject* again = scene().CreateObject("Again");
  auto* r = again->AddComponent<Runner>();
  r->StartSequence(r->Hold(Counted(1), 5));
  rt().Reset();
  EXPECT_EQ(Counted::live(), 0);
  EXPECT_EQ(Counted::afterOwner, 0);
}

}  // namespace
}  // namespace coretest
