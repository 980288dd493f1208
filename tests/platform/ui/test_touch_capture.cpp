// Touches captured by something over the whole screen: a touch that begins
// while capture is on reaches neither the game's touches, nor GUI buttons,
// nor canvas buttons, until it ends, even when capture stops in between; a
// later touch presses them as ever, and a touch already down stays the game's.
#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiTestFixture.h"

namespace platform {
namespace {

using testing::UiTest;

const Rect kGuiButton{100, 100, 200, 80};  // GUI space
const Vector2 kOnGui{150, 130};

class GuiCounter : public Component {
 public:
  int clicks = 0;
  void OnGUI() override { clicks += GUI::Button(kGuiButton, "Go"); }
};

class PointerCounter : public Component {
 public:
  int downs = 0, clicks = 0;
  void OnMouseDown() override { ++downs; }
  void OnMouseUpAsButton() override { ++clicks; }
};

class TouchCapture : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    gui = Make("Gui")->AddComponent<GuiCounter>();
    GameObject* canvas = Make("HUD");
    canvas->AddComponent<ui::Canvas>();
    GameObject* b = Make("KickOff", canvas);
    auto* rt = b->AddComponent<ui::RectTransform>();
    rt->sizeDelta = {100, 100};  // the screen's middle
    b->AddComponent<ui::Image>();
    b->AddComponent<ui::Button>();
    canvasButton = b->AddComponent<PointerCounter>();
    Frame();
  }
  void TearDown() override {
    Input::CaptureTouches(false);
    UiTest::TearDown();
  }
  static bool GameSees(int id) {
    for (const Touch& t : Input::touches())
      if (t.fingerId == id) return true;
    return false;
  }
  static bool Captured(int id) {
    for (const Touch& t : Input::capturedTouches())
      if (t.fingerId == id) return true;
    return false;
  }
  const Vector2 kOnCanvas{640, 360};
  GuiCounter* gui = nullptr;
  PointerCounter* canvasButton = nullptr;
};

TEST_F(TouchCapture, ATapWhileCapturingPressesNothingEvenIfCaptureStopsBeforeItEnds) {
  for (Vector2 at : {kOnGui, kOnCanvas}) {
    Input::CaptureTouches(true);
    Down(1, at);
    Frame();
    EXPECT_FALSE(GameSees(1));
    EXPECT_TRUE(Captured(1));
    Input::CaptureTouches(false);  // skipped: the capturer lets go at once
    Up(1, at);
    Frame();
    EXPECT_FALSE(GameSees(1));
    EXPECT_TRUE(Captured(1));  // its end is the capturer's too
    Frame();
    EXPECT_FALSE(Captured(1));
  }
  EXPECT_EQ(gui->clicks, 0);
  EXPECT_EQ(canvasButton->downs, 0);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));

  // The next taps are the game's.
  for (Vector2 at : {kOnGui, kOnCanvas}) {
    Down(2, at);
    Frame();
    EXPECT_TRUE(GameSees(2));
    Up(2, at);
    Frame(2);
  }
  EXPECT_EQ(gui->clicks, 1);
  EXPECT_EQ(canvasButton->clicks, 1);
}

TEST_F(TouchCapture, SwitchingOnTakesATouchThatBeganThisFrameButNotOneAlreadyHeld) {
  Down(1, {900, 500});  // a thumb on the stick, before
  Frame();
  Frame();
  Down(2, kOnCanvas);
  Frame();
  ASSERT_TRUE(GameSees(2));
  Input::CaptureTouches(true);  // in this frame's update, before the UI pass
  EXPECT_FALSE(GameSees(2));
  EXPECT_TRUE(Captured(2));
  EXPECT_TRUE(GameSees(1));
  Up(2, kOnCanvas);
  Frame(2);
  EXPECT_EQ(canvasButton->clicks, 0);
  EXPECT_TRUE(GameSees(1));
}

}  // namespace
}  // namespace platform
