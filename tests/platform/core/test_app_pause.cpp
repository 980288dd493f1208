// The app going away and coming back: what components hear and what holds.
#include "CoreFixture.h"
#include "platform/core/Application.h"

namespace {
using namespace platform;
using coretest::Journal;
using coretest::Matching;
using coretest::Note;

// Notes bare words without a label, so Heard can compare whole entries and Matching("Update")
// finds the frames that ran.
class PauseProbe : public Component {
 public:
  void Update() override { Note("Update"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
};

class AppPauseTest : public coretest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    CreateObject("Probe")->AddComponent<PauseProbe>();
    // One ordinary frame gets the probe going; clearing the journal afterwards leaves the tests
    // only what they cause themselves.
    Frames(1);
    Journal().clear();
  }
  std::vector<std::string> Heard() {
    std::vector<std::string> out;
    for (auto& e : Journal())
      if (e == "pause" || e == "resume") out.push_back(e);
    return out;
  }
};

TEST_F(AppPauseTest, AwayHoldsFramesAndScaledTimeWhileRealTimeGoesOn) {
  float time = Time::time(), real = Time::realtimeSinceStartup();
  Application::SetAway(Application::Away::Window, true);
  EXPECT_TRUE(Journal().empty()) << "heard at the start of the next frame, not inside the caller";
  // Four frames of 0.25 s: real time gains 1.0 s while scaled time stays where it was.
  Frames(4);
  EXPECT_EQ(Heard(), std::vector<std::string>{"pause"});
  EXPECT_TRUE(Matching("Update").empty());
  EXPECT_EQ(Time::time(), time);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), real + 1.0f);
  Application::SetAway(Application::Away::Window, false);
  Frames(1);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"pause", "resume"}));
  EXPECT_EQ(Matching("Update").size(), 1u);
  // The one frame after the return adds its own 0.25 s and nothing for the four held ones.
  EXPECT_FLOAT_EQ(Time::time(), time + 0.25f) << "no time is owed for the absence";
}

// Away for two reasons at once (an ad up, then the window minimised): one
// pause, and the resume only once both are gone.
TEST_F(AppPauseTest, TwoReasonsMakeOnePauseAndOneResume) {
  Application::SetAway(Application::Away::Overlay, true);
  Frames(1);
  Application::SetAway(Application::Away::Window, true);
  Frames(1);
  // The window reason still stands, so dropping the overlay must not bring a resume.
  Application::SetAway(Application::Away::Overlay, false);
  Frames(1);
  EXPECT_EQ(Heard(), std::vector<std::string>{"pause"});
  Application::SetAway(Application::Away::Window, false);
  Frames(1);
  EXPECT_EQ(Heard(), (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(AppPauseTest, ADialogHoldsFramesWithoutPausingTheApp) {
  Application::SetModal(true);
  Frames(2);
  EXPECT_TRUE(Matching("Update").empty());
  EXPECT_TRUE(Heard().empty());
  // A modal dialog and being away both hold frames, but only being away counts as paused and
  // reaches OnApplicationPause.
  EXPECT_FALSE(Application::paused());
  Application::SetModal(false);
  Frames(1);
  EXPECT_EQ(Matching("Update").size(), 1u);
}

TEST_F(AppPauseTest, PauseListenersHearEachDeliveredChangeAndAResetGivesBack) {
  // The listener is still registered when this test body ends, so the list it writes to has to be
  // static. Registering through `once` keeps a repeated run in the same process from adding a
  // second listener, which would record each change twice.
  static std::vector<bool> heard;
  static bool once = [] {
    Application::AddPauseListener([](bool p) { heard.push_back(p); });
    return true;
  }();
  (void)once;
  heard.clear();
  Application::SetAway(Application::Away::Script, true);
  Frames(1);
  // Setting a reason that already stands is no change, so the list keeps its single entry.
  Application::SetAway(Application::Away::Script, true);
  Frames(1);
  EXPECT_EQ(heard, std::vector<bool>{true});
  // The reset itself tells listeners the pause is over; no frame runs between it and the check.
  rt().Reset();
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Application::framesHeld());
}

}  // namespace
