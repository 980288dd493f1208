// The virtual joystick: dragged by a touch in the lower-left quarter, set by
// a pad's stick or the input script, never by the keyboard.
#include "platform/input/VirtualJoystick.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/UiTestFixture.h"

namespace platform {
namespace {

using testing::UiTest;

class JoystickTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    stick = Make("Stick")->AddComponent<VirtualJoystick>();
  }
  static Vector2 Axes() { return {Input::JoystickAxis("Horizontal"), Input::JoystickAxis("Vertical")}; }
  // The stick's centre as a GUI point.
  static Vector2 Centre() {
    auto p = Joystick::CurrentPlace();
    return {p.center.x, H() - p.center.y};
  }
  VirtualJoystick* stick = nullptr;
};

TEST_F(JoystickTest, DragMovesTheAxesAndReleaseRecentres) {
  float r = Joystick::CurrentPlace().radius;
  EXPECT_FLOAT_EQ(r, 80 * 720 / 640.0f);
  Down(1, Centre());
  Frame();
  EXPECT_TRUE(Joystick::held());
  EXPECT_EQ(Axes(), Vector2(0, 0));
  Move(1, Centre() + Vector2(r / 2, 0));  // GUI y points down, the axis up
  Frame();
  EXPECT_NEAR(Axes().x, 0.5f, 1e-4f);
  EXPECT_NEAR(Axes().y, 0, 1e-4f);
  Move(1, Centre() + Vector2(0, -3 * r));
  Frame();
  EXPECT_NEAR(Axes().y, 1, 1e-4f);  // past the rim: full deflection, no more
  Move(1, Centre() + Vector2(r, r));
  Frame();
  EXPECT_NEAR(glm::length(Axes()), 1, 1e-4f);
  EXPECT_NEAR(Axes().x, -Axes().y, 1e-4f);
  Up(1, Centre() + Vector2(r, r));
  Frame();
  EXPECT_FALSE(Joystick::held());
  EXPECT_EQ(Axes(), Vector2(0, 0));
}

TEST_F(JoystickTest, RadiusScalesWithScreenHeight) {
  Resize(1920, 1080);
  float r = Joystick::CurrentPlace().radius;
  EXPECT_FLOAT_EQ(r, 80 * 1080 / 640.0f);
  Down(1, Centre());
  Frame();
  Move(1, Centre() + Vector2(r * 0.25f, 0));
  Frame();
  EXPECT_NEAR(Axes().x, 0.25f, 1e-4f);
}

TEST_F(JoystickTest, TouchesThatBeganElsewhereAreNotTaken) {
  // Right half, then dragged over the stick.
  Down(1, {900, 600});
  Frame();
  Move(1, Centre() + Vector2(40, 0));
  Frame();
  EXPECT_FALSE(Joystick::held());
  EXPECT_EQ(Axes(), Vector2(0, 0));
  // Upper-left quarter.
  Down(2, {100, 100});
  Frame();
  EXPECT_FALSE(Joystick::held());
  // A second finger in the quarter while one holds the stick does not take it over.
  Down(3, Centre());
  Frame();
  Down(4, Centre() + Vector2(30, 0));
  Move(3, Centre() + Vector2(-40, 0));
  Frame();
  EXPECT_EQ(Joystick::holdingTouch(), 3);
  EXPECT_LT(Axes().x, 0);
}

TEST_F(JoystickTest, TouchOnAUiButtonInTheQuarterIsTheButtons) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<ui::Canvas>();
  GameObject* b = Make("Btn", canvas);
  auto* rt = b->AddComponent<ui::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0, 0};
  rt->pivot = {0, 0};
  rt->anchoredPosition = {0, 0};
  rt->sizeDelta = {400, 400};  // covers the stick
  b->AddComponent<ui::Image>();
  b->AddComponent<ui::Button>();
  Frame();  // laid out once, so the next touch knows it is on the button
  Down(1, Centre());
  Frame();
  EXPECT_FALSE(Joystick::held());
}

TEST_F(JoystickTest, WithoutAStickTouchesDoNothing) {
  stick->setEnabled(false);
  Down(1, {150, 570});
  Frame();
  Move(1, {250, 570});
  Frame();
  EXPECT_FALSE(Joystick::held());
  EXPECT_EQ(Axes(), Vector2(0, 0));
}

TEST_F(JoystickTest, PadStickDrivesItKeysDoNot) {
  InputFeed::KeyDown("right");
  InputFeed::KeyDown("w");
  Frame(5);
  EXPECT_EQ(Axes(), Vector2(0, 0));
  GamepadFeed::SetStick(1, 0);
  Frame();
  EXPECT_NEAR(Axes().x, 1, 1e-5f);
  GamepadFeed::SetStick(0, 0.6f);  // beyond the dead zone, rescaled: (0.6 - 0.2) / 0.8
  Frame();
  EXPECT_NEAR(Axes().x, 0, 1e-5f);
  EXPECT_NEAR(Axes().y, 0.5f, 1e-5f);
  GamepadFeed::SetStick(0.1f, -0.1f);  // inside the dead zone
  Frame();
  EXPECT_EQ(Axes(), Vector2(0, 0));
}

TEST_F(JoystickTest, ScriptValueHoldsUntilAnotherSourceMoves) {
  InputFeed::SetJoystick(1, 0);
  Frame(3);
  EXPECT_EQ(Axes(), Vector2(1, 0));  // an idle stick and a resting pad leave it alone
  GamepadFeed::SetStick(0.05f, 0);   // resting noise
  Frame();
  EXPECT_EQ(Axes(), Vector2(1, 0));
  Down(1, Centre());
  Frame();
  EXPECT_EQ(Axes(), Vector2(0, 0));  // a finger on the stick has the say
  Up(1, Centre());
  Frame();
  InputFeed::SetJoystick(0, -1);
  Frame();
  EXPECT_EQ(Axes(), Vector2(0, -1));
  InputFeed::SetJoystick(5, -7);  // clamped
  Frame();
  EXPECT_EQ(Axes(), Vector2(1, -1));
}

TEST_F(JoystickTest, DrawsBaseAndKnobAtTheAxes) {
  InputFeed::SetJoystick(1, 0);
  Frame();
  std::vector<ui::DrawCommand> mine;
  for (auto& c : ui::CurrentDrawList().commands)
    if (std::string(c.source) == "joystick") mine.push_back(c);
  ASSERT_GE(mine.size(), 2u);
  const ui::DrawCommand& knob = mine.back();
  Vector2 c = Centre();
  float r = Joystick::CurrentPlace().radius;
  EXPECT_NEAR(knob.rect.x + knob.rect.width / 2, c.x + r, 1e-3f);
  EXPECT_NEAR(knob.rect.y + knob.rect.height / 2, c.y, 1e-3f);
  // Drawn after everything else.
  EXPECT_EQ(std::string(ui::CurrentDrawList().commands.back().source), "joystick");
}

}  // namespace
}  // namespace platform
