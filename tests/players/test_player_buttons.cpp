// The four touch buttons: where they are, when they are drawn, and what a
// press and release does.
#include <cmath>

#include "match/InitGame.h"
#include "match/Manager.h"
#include "match/PauseController.h"
#include "platform/input/Gamepad.h"
#include "players/PlayerFixture.h"

namespace {
using platform::Rect;
using platform::Vector2;
using platform::Vector3;

class PlayerButtonsTest : public PlayerFixture {
 protected:
  // A teammate that only takes part in the choices (no Player component).
  platform::Transform* AddMate(Vector3 at) {
    platform::GameObject* go = platform::CreateObject("Mate");
    go->tag = "Player";
    go->transform()->setPosition(at);
    return go->transform();
  }
  static int Count(const std::string& texture) {
    int n = 0;
    for (const auto& r : platform::GuiPass::Records()) n += r.texture == texture;
    return n;
  }
};

TEST_F(PlayerButtonsTest, ButtonsSitInTheBottomRightCornerScaledToTheScreen) {
  Player* p = AddPlayer({-2, 0, 0});
  Frames();
  const float s = kScreenH / 640.0f;
  EXPECT_EQ(p->sprintButtonRect, (Rect{kScreenW - 150 * s, kScreenH - 150 * s, 130 * s, 130 * s}));
  EXPECT_EQ(p->shootButtonRect, (Rect{kScreenW - 280 * s, kScreenH - 150 * s, 110 * s, 110 * s}));
  EXPECT_EQ(p->tackleButtonRect, p->shootButtonRect);
  EXPECT_EQ(p->passButtonRect, (Rect{kScreenW - 150 * s, kScreenH - 280 * s, 110 * s, 110 * s}));
}

// Pressed on the pass button, dragged off and let go elsewhere: the pass
// goes to the teammate furthest up the pitch among those 2 to 80 away.
TEST_F(PlayerButtonsTest, APressOnPassReleasedAnywherePasses) {
  Player* p = AddPlayer({0, 0, 0});
  AddMate({20, 0, 10});
  const Vector3 receiver{30, 0, -5};
  AddMate(receiver);
  AddMate({1.5f, 0, 0.5f});  // too near
  AddMate({85, 0, 0});       // too far
  Give(p);
  Frames();
  Press(1, Middle(p->passButtonRect));
  Frames(3);
  EXPECT_TRUE(p->passButtonPressed);
  EXPECT_TRUE(Drew("pass_sel"));
  platform::InputFeed::TouchMove(1, 300, 300);
  Frames(2);
  Release(1, {300, 300});
  ASSERT_TRUE(RunUntilReleased());
  EXPECT_FALSE(p->passButtonPressed);
  const float distance = platform::Distance(receiver, {0, 0, 0});
  ExpectAt(Impulse(), platform::Normalized(receiver) * distance * 95.0f, 0.5f);
  EXPECT_EQ(p->progress, 0);
  EXPECT_NEAR(platform::DeltaAngle(Yaw(p), std::atan2(30.0f, -5.0f) * platform::kRad2Deg), 0, 0.01f);
}

TEST_F(PlayerButtonsTest, WithNobodyToPassToThePassDoesNothing) {
  Player* p = AddPlayer({0, 0, 0});
  AddMate({1, 0, 0});
  Give(p);
  Frames();
  Tap(1, Middle(p->passButtonRect));
  Run(0.5f);
  EXPECT_EQ(ball->ownerPlayer.get(), p->transform());
  EXPECT_EQ(p->progress, 0);
  EXPECT_FALSE(Playing(p, Player::kPass));
}

// Release on shoot: full charge, along the facing lifted 15 degrees. The
// shot sequences the charge starts during the wind-up add nothing.
TEST_F(PlayerButtonsTest, TheShootButtonShootsAtFullCharge) {
  Player* p = AddPlayer({0, 0, 0});
  Give(p);
  Frames();
  Tap(1, Middle(p->shootButtonRect));
  EXPECT_TRUE(Playing(p, Player::kShot));
  ASSERT_TRUE(RunUntilReleased());
  const float lift = 15 * platform::kDeg2Rad;
  const Vector3 shot = Vector3(std::cos(lift), std::sin(lift), 0) * 2500.0f;
  ExpectAt(Impulse(), shot, 0.5f);
  EXPECT_TRUE(ball->isKicked);
  Run(0.5f);
  ExpectAt(Impulse(), shot, 0.5f);
  EXPECT_EQ(platform::Runtime::Get().scheduler().sequenceCount(), 0u);
}

TEST_F(PlayerButtonsTest, ACanceledTouchLetsTheButtonsGo) {
  Player* p = AddPlayer({0, 0, 0});
  Give(p);
  Frames();
  Press(1, Middle(p->shootButtonRect));
  Frames(2);
  ASSERT_TRUE(p->shootButtonPressed);
  platform::InputFeed::TouchCancel(1);
  Run(0.5f);
  EXPECT_FALSE(p->shootButtonPressed);
  EXPECT_EQ(ball->ownerPlayer.get(), p->transform());
}

// Ten seconds of held sprint per scene: 8 x 0.65 metres per second, then
// back to 5 x 0.65 though the button still lights up.
TEST_F(PlayerButtonsTest, SprintRunsOutAfterTenSeconds) {
  Player* p = AddPlayer({0, 0, 0});
  Give(p);
  Frames();
  Press(1, Middle(p->sprintButtonRect));
  platform::InputFeed::SetJoystick(1, 0);
  Run(2);
  Vector3 at = Position(p);
  Run(1);
  EXPECT_NEAR(Position(p).x - at.x, 5.2f, 0.06f);
  EXPECT_EQ(p->moveSpeed, 8);
  Run(6.5f);
  EXPECT_EQ(p->moveSpeed, 8);
  EXPECT_GT(p->sprintStamina, 0);
  Run(1);
  EXPECT_EQ(p->moveSpeed, 5);
  EXPECT_LE(p->sprintStamina, 0);
  at = Position(p);
  Run(1);
  EXPECT_NEAR(Position(p).x - at.x, 3.25f, 0.06f);
  EXPECT_TRUE(p->sprintButtonPressed);
  EXPECT_TRUE(Drew("sprint_sel"));
  Release(1, Middle(p->sprintButtonRect));
  Frames(2);
  EXPECT_FALSE(p->sprintButtonPressed);
}

// The holder sees the charge bar, sprint, pass and shoot; the controllable
// player without the ball sees sprint and, 3 s after the last tackle, tackle;
// nobody else draws anything.
TEST_F(PlayerButtonsTest, WhoDrawsWhichButtons) {
  Player* holder = AddPlayer({-1, 0, 0});
  AddPlayer({-20, 0, 10}, PlayerType::DefenderLeft, "Far");
  Give(holder);
  Frames();
  EXPECT_EQ(Count("sprint"), 1);
  EXPECT_EQ(Count("pass"), 1);
  EXPECT_EQ(Count("shoot"), 1);
  EXPECT_EQ(Count("bar"), 1);
  EXPECT_EQ(Count("tackle"), 0);

  ball->ownerPlayer.reset();
  ballObject->transform()->setPosition({30, 0.158f, 0});
  Frames();
  EXPECT_EQ(Count("sprint"), 1);
  EXPECT_EQ(Count("pass"), 0);
  EXPECT_EQ(Count("tackle"), 0);  // the scene is under 3 s old
  Run(3);
  EXPECT_EQ(Count("sprint"), 1);
  EXPECT_EQ(Count("tackle"), 1);
}

// The bar's bottom edge stays 246 design units from the top; its top rises
// with the charge and shows the picture's upper part.
TEST_F(PlayerButtonsTest, TheChargeBarRisesWithTheCharge) {
  Player* p = AddPlayer({0, 0, 0});
  Give(p);
  Frames();
  platform::InputFeed::KeyDown("space");
  Run(0.5f);
  ASSERT_NEAR(p->progress, 0.5f, 1e-4f);
  const float s = kScreenH / 640.0f;
  const platform::GuiPass::Record* group = nullptr;
  const platform::GuiPass::Record* bar = nullptr;
  for (const auto& r : platform::GuiPass::Records()) {
    if (r.kind == "BeginGroup" && !group) group = &r;
    if (r.texture == "bar") bar = &r;
  }
  ASSERT_NE(group, nullptr);
  ASSERT_NE(bar, nullptr);
  const float full = 236 * s, shown = p->progress * full;
  EXPECT_NEAR(group->rect.x, kScreenW - 53 * s, 1e-3f);
  EXPECT_NEAR(group->rect.y, 246 * s - shown, 1e-3f);
  EXPECT_NEAR(group->rect.y + group->rect.height, 246 * s, 1e-3f);
  EXPECT_NEAR(bar->rect.height, full, 1e-3f);
}

TEST_F(PlayerButtonsTest, NothingIsDrawnWhilePlayIsStoppedOrPaused) {
  struct Case {
    const char* name;
    bool* flag;
  };
  bool notReady = false;
  const Case cases[] = {{"HUD pause", &Manager::pause},
                        {"back-key pause", &PauseController::isPaused},
                        {"first half over", &InitGame::matchcomplete},
                        {"match over", &InitGame::halfComplete},
                        {"play stopped", &notReady}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Player* p = AddPlayer({-1, 0, 0});
    Give(p);
    Frames();
    *c.flag = true;
    gm->IsGameReady = !notReady;
    Frames();
    EXPECT_TRUE(platform::GuiPass::Records().empty());
    notReady = false;
    TearDown();
  }
}

// A gamepad button presses the touch button's rectangle.
TEST_F(PlayerButtonsTest, ThePadsShootButtonShoots) {
  Player* p = AddPlayer({0, 0, 0});
  Give(p);
  Frames();
  platform::GamepadFeed::SetButton(platform::PadButton::Shoot, true);
  Frames(2);
  EXPECT_TRUE(p->shootButtonPressed);
  platform::GamepadFeed::SetButton(platform::PadButton::Shoot, false);
  ASSERT_TRUE(RunUntilReleased());
  EXPECT_NEAR(platform::Magnitude(Impulse()), 2500, 0.5f);
}

}  // namespace
