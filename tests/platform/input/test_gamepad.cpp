// Gamepad buttons press the touch buttons game code registered.
#include "platform/input/Gamepad.h"

#include "platform/ui/Gui.h"
#include "platform/ui/UiTestFixture.h"

namespace platform {
namespace {

using testing::UiTest;

// A component that draws one GUI button and counts its clicks.
class PassButton : public Component {
 public:
  // In GUI coordinates, with y running down from the top. Its centre is (1000 + 50, 400 + 50) =
  // (1050, 450), which is where a pad press should land.
  Rect rect{1000, 400, 100, 100};
  int clicks = 0;
  void Start() override {
    // The callback reads `rect` when it is called, so it follows later changes. Passing `this` as
    // the owner ties the mapping to the component, and the captured pointer is not used after the
    // component is gone.
    GamepadButtons::Map(PadButton::Pass, [this] { return rect; }, this);
  }
  void OnGUI() override {
    if (GUI::Button(rect, "pass")) ++clicks;
  }
};

class GamepadTest : public UiTest {};

// Finds the touch by the finger id derived from the button's enum value. Returns null when the
// button has no touch this frame, so tests look it up again after each Frame().
const Touch* PadTouch(PadButton b) {
  for (const Touch& t : Input::touches())
    if (t.fingerId == kPadTouchIdBase + static_cast<int>(b)) return &t;
  return nullptr;
}

TEST_F(GamepadTest, ButtonPressesASyntheticTouchOnItsRect) {
  auto* button = Make("HUD")->AddComponent<PassButton>();
  // Lets Start() run and register the mapping before the pad button goes down.
  Frame();
  GamepadFeed::SetButton(PadButton::Pass, true);
  Frame();
  const Touch* t = PadTouch(PadButton::Pass);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->phase, TouchPhase::Began);
  EXPECT_EQ(t->position, Vector2(1050, 720 - 450));  // the rect's centre, origin bottom left
  Frame();
  EXPECT_EQ(PadTouch(PadButton::Pass)->phase, TouchPhase::Stationary);
  // Holding counts no click; `GUI::Button` reports it on the frame the touch ends.
  EXPECT_EQ(button->clicks, 0);
  GamepadFeed::SetButton(PadButton::Pass, false);
  Frame();
  EXPECT_EQ(PadTouch(PadButton::Pass)->phase, TouchPhase::Ended);
  EXPECT_EQ(button->clicks, 1);
  Frame();
  EXPECT_EQ(PadTouch(PadButton::Pass), nullptr);
}

TEST_F(GamepadTest, UnmappedOrGoneOwnersPressNothing) {
  GamepadFeed::SetButton(PadButton::Shoot, true);
  Frame();
  EXPECT_EQ(PadTouch(PadButton::Shoot), nullptr);
  GamepadFeed::SetButton(PadButton::Shoot, false);
  GameObject* hud = Make("HUD");
  hud->AddComponent<PassButton>();
  Frame();
  // The Frame() after this lets the destruction take effect before the button is pressed.
  Destroy(hud);
  Frame();
  GamepadFeed::SetButton(PadButton::Pass, true);
  Frame();
  EXPECT_EQ(PadTouch(PadButton::Pass), nullptr);
  // The newest live mapping wins.
  GamepadFeed::SetButton(PadButton::Pass, false);
  // A frame with the button up makes the next SetButton a new press.
  Frame();
  GamepadButtons::Map(PadButton::Pass, [] { return Rect{0, 0, 10, 10}; });
  GamepadButtons::Map(PadButton::Pass, [] { return Rect{100, 100, 10, 10}; });
  GamepadFeed::SetButton(PadButton::Pass, true);
  Frame();
  ASSERT_NE(PadTouch(PadButton::Pass), nullptr);
  // The second rect's centre is (105, 105) in GUI space. The first mapping would have given (5,
  // 715).
  EXPECT_EQ(PadTouch(PadButton::Pass)->position, Vector2(105, 720 - 105));
}

TEST_F(GamepadTest, BackButtonIsTheBackKey) {
  GamepadFeed::SetBack(true);
  Frame();
  EXPECT_TRUE(Input::backKeyDown());
  // The down flag lasts one frame, while GetKey stays true until release.
  Frame();
  EXPECT_FALSE(Input::backKeyDown());
  EXPECT_TRUE(Input::GetKey("escape"));
  GamepadFeed::SetBack(false);
  Frame();
  EXPECT_FALSE(Input::GetKey("escape"));
}

}  // namespace
}  // namespace platform
