// The clock and half labels.
#include <gtest/gtest.h>

#include "match/HalfInfoController.h"
#include "match/LabelText.h"
#include "match/TimeFieldController.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenElements.h"
#include "test_clock_fixture.h"

namespace {

// Checks the text of the clock and half labels: first the tick-to-text conversion alone, then the
// label components, which update their object's text as frames run. The tests set the shared game
// state by hand and need a frame before reading a label.
TEST(ClockText, MinutesAndSecondsWithLeadingZeros) {
  const std::pair<int, const char*> cases[] = {
      {0, "00:00"}, {9, "00:09"}, {65, "01:05"}, {599, "09:59"}, {600, "10:00"}, {2700, "45:00"}, {2701, "45:01"},
  };
  for (auto [ticks, text] : cases) EXPECT_EQ(ClockText(ticks), text) << ticks;
}

class ClockLabels : public MatchFlowTest {};

TEST_F(ClockLabels, ClockLabelFollowsTheClockOnlyWhilePlayRuns) {
  platform::GameObject* label = platform::CreateObject("Time");
  label->AddComponent<platform::ScreenText>();
  label->AddComponent<TimeFieldController>();
  gm->IsGameReady = true;
  gm->GameTime = 65;
  Frames();
  EXPECT_EQ(LabelText(label), "01:05");
  gm->IsGameReady = false;
  gm->GameTime = 0;  // a new half waiting for its kick-off
  Frames();
  // A stopped label keeps its last text, so the clock going back to 0 does not show until play
  // runs.
  EXPECT_EQ(LabelText(label), "01:05");
  gm->IsGameReady = true;
  Frames();
  EXPECT_EQ(LabelText(label), "00:00");
}

TEST_F(ClockLabels, HalfLabelOnACanvasText) {
  platform::GameObject* label = platform::CreateObject("Half");
  label->AddComponent<platform::ui::Text>();
  label->AddComponent<HalfInfoController>();
  Frames();
  EXPECT_EQ(LabelText(label), "1st");
  gm->IsFirstHalf = false;
  Frames();
  EXPECT_EQ(LabelText(label), "2nd");
}

TEST_F(ClockLabels, ALabelWithoutATextIsLeftAlone) {
  platform::GameObject* label = platform::CreateObject("Time");
  label->AddComponent<TimeFieldController>();
  label->AddComponent<HalfInfoController>();
  // Neither component has a text to write to; the frames must still pass, and LabelText gives an
  // empty string.
  Frames(3);
  EXPECT_EQ(LabelText(label), "");
}

}  // namespace
