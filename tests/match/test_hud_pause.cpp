// The back-key pause, its dialogue watch, and how it agrees with the HUD's
// own pause button and the end-of-half mute.
#include "match/InitGame.h"
#include "match/ScoreTimeGuiController.h"
#include "test_hud_fixture.h"

namespace {
using platform::Vector3;

class HudPauseTest : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    BuildHud();
    pauser = AddPauseController();
    gm->IsGameReady = true;
    Frames();
  }
  void PressBack(const char* key = "escape") {
    platform::InputFeed::KeyDown(key);
    Frames();
    platform::InputFeed::KeyUp(key);
    Frames();
  }
  void ExpectPaused(bool paused) {
    EXPECT_EQ(PauseController::isPaused, paused);
    EXPECT_EQ(TimeScale(), paused ? 0 : 1);
    EXPECT_EQ(Volume(), paused ? 0 : 1);
    // The overlay is the back key's: the HUD's pause shows its own panel instead.
    const bool overlay = paused && !Manager::pause;
    EXPECT_EQ(pauser->transform()->position(), overlay ? PauseController::kShown : PauseController::kHidden);
  }
  PauseController* pauser = nullptr;
};

TEST_F(HudPauseTest, TheBackKeyTogglesThePause) {
  ExpectPaused(false);
  PressBack();
  ExpectPaused(true);
  Frames(10);  // held while nothing is pressed
  ExpectPaused(true);
  PressBack("back");  // the phone's back button
  ExpectPaused(false);
}

TEST_F(HudPauseTest, HoldingTheKeyTogglesOnce) {
  platform::InputFeed::KeyDown("escape");
  Frames(20);
  ExpectPaused(true);
}

struct DialogueCase {
  const char* what;
  bool clearFullTime, clearHalfTime, destroyHalfTime;
  bool toggles;
};

// A dialogue reference never set, or whose object is gone, keeps the back key idle.
TEST_F(HudPauseTest, AMissingDialogueBlocksTheBackKey) {
  const DialogueCase cases[] = {
      {"both present", false, false, false, true},
      {"full-time never set", true, false, false, false},
      {"half-time never set", false, true, false, false},
      {"half-time destroyed", false, false, true, false},
  };
  for (const DialogueCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    if (c.clearFullTime) oda->matchCompleted.reset();
    if (c.clearHalfTime) oda->halfCompleted.reset();
    if (c.destroyHalfTime) platform::Destroy(halfPanel);
    Frames();
    PressBack();
    EXPECT_EQ(PauseController::isPaused, c.toggles);
    EXPECT_EQ(oda->isOtherDialogueActive, !c.toggles);
    TearDown();
  }
}

TEST_F(HudPauseTest, WithoutTheDialogueWatchTheBackKeyIsIdle) {
  platform::Destroy(oda);
  Frames();
  PressBack();
  ExpectPaused(false);
}

// Both pauses share one state: the pause controller keeps the HUD's pause
// rather than undoing it on its next frame.
TEST_F(HudPauseTest, TheHudPauseButtonStaysPausedFramesLater) {
  manager->buttons("pause");
  Frames();
  ExpectPaused(true);
  EXPECT_TRUE(Manager::pause);
  Frames(30);
  ExpectPaused(true);
  manager->buttons("resume");
  Frames();
  ExpectPaused(false);
  EXPECT_FALSE(Manager::pause);
}

// Under the open pause panel the back key cannot set the game running.
TEST_F(HudPauseTest, TheBackKeyWaitsWhileThePausePanelIsOpen) {
  manager->buttons("pause");
  PressBack();
  ExpectPaused(true);
  EXPECT_TRUE(pausePanel->activeSelf());
}

TEST_F(HudPauseTest, TheEndOfHalfMuteHoldsUntilAButtonTurnsTheSoundOn) {
  gm->GameTime = InitGame::kHalfLength;
  Frames(30);
  EXPECT_EQ(Volume(), 0);
  EXPECT_EQ(TimeScale(), 1);  // silent, not frozen
  manager->buttons("next");
  Frames();
  EXPECT_EQ(Volume(), 1);
}

TEST_F(HudPauseTest, TheScoreGroupLeavesTheScreenWhilePaused) {
  platform::GameObject* group = platform::CreateObject("Scoreboard");
  group->AddComponent<ScoreTimeGuiController>();
  platform::GameObject* label = platform::CreateObject("Time", group->transform());
  label->transform()->setLocalPosition({0.1f, 0.95f, 0});
  Frames();
  EXPECT_EQ(group->transform()->position(), Vector3(0, 0, 0));
  PressBack();
  EXPECT_EQ(group->transform()->position(), Vector3(0, 2, 0));
  EXPECT_FLOAT_EQ(label->transform()->position().y, 2.95f);
  PressBack();
  EXPECT_EQ(group->transform()->position(), Vector3(0, 0, 0));
}

TEST_F(HudPauseTest, TheFirstFrameStartsUnpaused) {
  PauseController::isPaused = true;
  platform::Time::setTimeScale(0);
  PauseController* fresh = platform::CreateObject("Another")->AddComponent<PauseController>();
  Frames();
  EXPECT_FALSE(PauseController::isPaused);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_TRUE(fresh->oda);
}

}  // namespace
