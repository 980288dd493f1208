// The frame-rate counter: its sample window, its colours, its text and when it shows.
#include <cmath>
#include <string>

#include "UtilFixture.h"
#include "platform/core/Time.h"
#include "platform/ui/Graphics.h"
#include "util/FPS.h"
#include "util/UtilSettings.h"

namespace {
using platform::Color;

class FPSTest : public UtilFixture {
 protected:
  // The label sits on a different object from the counter, so the whole label object can be
  // switched off while the counter keeps receiving its updates.
  FPS* MakeCounter() {
    platform::GameObject* label = platform::CreateObject("FPSCounter");
    text = label->AddComponent<platform::ui::Text>();
    platform::GameObject* host = platform::CreateObject("Diagnostics");
    FPS* fps = host->AddComponent<FPS>();
    fps->fpsCounter = text;
    return fps;
  }
  platform::ui::Text* text = nullptr;
};

TEST_F(FPSTest, TheCounterUpdatesEveryTwentyNineFramesWithThirty) {
  FPS* fps = MakeCounter();
  Frames(28, 1.0f / 50);
  EXPECT_EQ(fps->fps, 0);
  EXPECT_EQ(fps->frameTimes.size(), 28u);
  // The 29th frame closes the window: frames of 0.02 s read as 50, and the samples are emptied so
  // that the next reading needs 29 frames of its own.
  Frames(1, 1.0f / 50);
  EXPECT_FLOAT_EQ(fps->fps, 50);
  EXPECT_TRUE(fps->frameTimes.empty());
  EXPECT_EQ(text->text, "50.00 FPS");
  Frames(28, 1.0f / 25);
  EXPECT_FLOAT_EQ(fps->fps, 50);  // not yet
  Frames(1, 1.0f / 25);
  // Exactly 25 shows that no 0.02 s sample was carried over, as one would pull the rate up.
  EXPECT_FLOAT_EQ(fps->fps, 25);
}

struct ColourCase {
  float rate;
  Color colour;
};

TEST_F(FPSTest, TheColourComesFromTheThresholds) {
  FPS* fps = MakeCounter();
  // Each threshold belongs to the better colour: 60 is still green and 40 still yellow, while a
  // hundredth less drops to the next one down.
  const ColourCase cases[] = {
      {75, FPS::kGreen}, {60, FPS::kGreen}, {59.99f, FPS::kYellow}, {40, FPS::kYellow}, {39.99f, FPS::kRed}, {0, FPS::kRed},
  };
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.rate);
    EXPECT_EQ(fps->ColourFor(c.rate), c.colour);
  }
}

TEST_F(FPSTest, SixtyFramesASecondReadsSixtyAndGreen) {
  FPS* fps = MakeCounter();
  Frames(29, 1.0f / 60);
  EXPECT_EQ(text->text, "60.00 FPS");
  EXPECT_EQ(text->color, FPS::kGreen);
  // Two decimals keep text and colour in step here; rounded to a whole number, this rate would
  // read 60 and yet be yellow.
  Frames(29, 1.0f / 59.99f);
  EXPECT_EQ(text->text, "59.99 FPS");
  EXPECT_EQ(text->color, FPS::kYellow);
  EXPECT_FLOAT_EQ(fps->fps, 59.99f);
}

// Paused, scaled time stands still; the counter reads real frame time.
TEST_F(FPSTest, APausedGameStillShowsItsRealRate) {
  FPS* fps = MakeCounter();
  platform::Time::setTimeScale(0);
  // A rate of 40 sits right on the lower bound of yellow, so a measurement that came out any lower
  // would turn the text red.
  Frames(29, 1.0f / 40);
  EXPECT_FLOAT_EQ(fps->fps, 40);
  EXPECT_EQ(text->color, FPS::kYellow);
}

TEST_F(FPSTest, HiddenUnlessTheSettingIsOnAndF3FlipsIt) {
  struct Case {
    bool setting;
    bool shownAtStart;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.setting);
    SetUp();
    // Has to be stored before the counter's first frame, which decides whether the label starts
    // out shown.
    UtilSettings::showFPS.Set(c.setting);
    FPS* fps = MakeCounter();
    Frames(1);
    EXPECT_EQ(text->gameObject()->activeSelf(), c.shownAtStart);
    platform::InputFeed::KeyDown("f3");
    Frames(1);
    platform::InputFeed::KeyUp("f3");
    // The frame after the release makes the next KeyDown a fresh press. By now one flip has
    // happened, so the held press below brings the label back to its starting state.
    Frames(1);
    EXPECT_EQ(text->gameObject()->activeSelf(), !c.shownAtStart);
    EXPECT_EQ(fps->shown, !c.shownAtStart);
    // Held down, F3 flips it once.
    platform::InputFeed::KeyDown("f3");
    Frames(5);
    platform::InputFeed::KeyUp("f3");
    Frames(1);
    EXPECT_EQ(text->gameObject()->activeSelf(), c.shownAtStart);
    TearDown();
  }
}

// With the text on the counter's own object only the text goes, so hiding
// it does not stop the counting (and F3 can bring it back).
TEST_F(FPSTest, ATextOnTheCountersOwnObjectIsSwitchedAlone) {
  platform::GameObject* go = platform::CreateObject("FPS");
  auto* own = go->AddComponent<platform::ui::Text>();
  FPS* fps = go->AddComponent<FPS>();
  fps->fpsCounter = own;
  Frames(1);
  EXPECT_TRUE(go->activeSelf());
  // Here the component is disabled and the object stays active, unlike the separate label above,
  // whose object is switched.
  EXPECT_FALSE(own->enabled());
  platform::InputFeed::KeyDown("f3");
  Frames(1);
  EXPECT_TRUE(own->enabled());
}

TEST_F(FPSTest, ATinySampleWindowStillMeasures) {
  // A window of 2 closes after one frame, and 0 and 1 have to do the same instead of never giving
  // a reading.
  for (int frames : {0, 1, 2}) {
    SCOPED_TRACE(frames);
    SetUp();
    FPS* fps = MakeCounter();
    fps->sampleFrames = frames;
    Frames(1, 1.0f / 30);
    EXPECT_FLOAT_EQ(fps->fps, 30);
    TearDown();
  }
}

}  // namespace
