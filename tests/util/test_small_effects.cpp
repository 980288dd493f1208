// Text scaling, the colour flicker and the turning model.
#include "UtilFixture.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/ScreenElements.h"
#include "util/TextScaling.h"
#include "util/pingggg.h"
#include "util/pointTheTargetForTank.h"

namespace {
using platform::Vector3;

struct SizeCase {
  int fontSize, height, expected;
};

TEST(TextScalingSize, WholeNumbersWithTheProductFirst) {
  // The size is fontSize * height / 800 in whole numbers: 20 * 1080 / 800 is 27, whereas dividing
  // first would give 20 * 1 = 20. Fractions are cut, so 13 at 1000 gives 16 from 16.25, and 1 at
  // 799 gives 0.
  const SizeCase cases[] = {{20, 1080, 27}, {20, 800, 20}, {20, 720, 18}, {13, 1000, 16}, {1, 799, 0}};
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.height);
    EXPECT_EQ(TextScaling::ScaledSize(c.fontSize, c.height), c.expected);
  }
}

class SmallEffectsTest : public UtilFixture {};

TEST_F(SmallEffectsTest, TextScalingSetsBothKindsOfTextOnAPhysicsStep) {
  platform::InputFeed::SetScreenSize(1920, 1080);
  platform::GameObject* go = platform::CreateObject("Label");
  auto* text = go->AddComponent<platform::ui::Text>();
  auto* screenText = go->AddComponent<platform::ScreenText>();
  go->AddComponent<TextScaling>();
  Frames(3);  // at least one fixed step
  // If more than one fixed step runs in these frames, each must scale from the original size;
  // scaling the result again would turn 27 into 36.
  EXPECT_EQ(text->fontSize, 27);
  EXPECT_EQ(screenText->fontSize, 27);
}

struct FlickerCase {
  float frameTime, green, blue;
};

TEST_F(SmallEffectsTest, TheFlickerPingPongsTheFrameTime) {
  // Green bounces between 0 and 0.5, blue between 0 and 0.25. A frame time of 0.6 is 0.1 past
  // green's peak and gives 0.4; for blue it is one full round trip of 0.5 plus 0.1, which gives
  // 0.1.
  const FlickerCase cases[] = {{0.1f, 0.1f, 0.1f}, {0.3f, 0.3f, 0.2f}, {0.6f, 0.4f, 0.1f}, {1.0f, 0.0f, 0.0f}};
  for (const FlickerCase& c : cases) {
    SCOPED_TRACE(c.frameTime);
    platform::Color colour = pingggg::ColourFor(c.frameTime);
    EXPECT_EQ(colour.r, 1);
    EXPECT_NEAR(colour.g, c.green, 1e-5f);
    EXPECT_NEAR(colour.b, c.blue, 1e-5f);
    EXPECT_EQ(colour.a, 1);
  }
  platform::GameObject* go = platform::CreateObject("Glow");
  auto* image = go->AddComponent<platform::ui::Image>();
  go->AddComponent<pingggg>();
  // The image takes its colour from the length of the frame itself, so a single frame of 0.1 s has
  // to show up as green 0.1.
  Frames(1, 0.1f);
  EXPECT_NEAR(image->color.g, 0.1f, 1e-5f);
}

TEST_F(SmallEffectsTest, TheTurretFollowsOnTheGroundAndTurnsToTheDefaultTarget) {
  // The name matters: the test never sets aim->player, so the component has to find this object by
  // its default name during the first frame.
  platform::GameObject* target = platform::CreateObject(pointTheTargetForTank::kDefaultTarget);
  target->transform()->setPosition({10, 0, 0});
  platform::GameObject* carrier = platform::CreateObject("Carrier");
  carrier->transform()->setPosition({3, 7, -2});
  platform::GameObject* tank = platform::CreateObject("Tank");
  tank->transform()->setPosition({0, 1.5f, 0});
  platform::GameObject* turret = platform::CreateObject("Turret", tank->transform());
  auto* aim = tank->AddComponent<pointTheTargetForTank>();
  aim->model = turret->transform();
  aim->positionPlayer = carrier->transform();
  Frames(1);
  ASSERT_EQ(aim->player.get(), target->transform());
  Vector3 at = tank->transform()->position();
  // Only x and z come from the carrier at (3, 7, -2); the tank keeps its height of 1.5 and ends at
  // (3, 1.5, -2).
  EXPECT_FLOAT_EQ(at.x, 3);
  EXPECT_FLOAT_EQ(at.y, 1.5f);  // its own height
  EXPECT_FLOAT_EQ(at.z, -2);
  // Half way per frame at 60 frames a second: not there at once, there soon.
  EXPECT_GT(platform::Angle(turret->transform()->forward(), Vector3(10, 0, 0) - turret->transform()->position()), 1);
  // Nine halvings bring even a half turn of 180 degrees down to about 0.35, so thirty frames leave
  // ample room under the 0.5 limit.
  Frames(30);
  EXPECT_LT(platform::Angle(turret->transform()->forward(), Vector3(10, 0, 0) - turret->transform()->position()), 0.5f);
}

// No object with the default target's name is made here and positionPlayer is left unset, so the
// component must get through its frames with both empty and leave the model's rotation alone.
TEST_F(SmallEffectsTest, TheTurretWithoutATargetOnlyFollows) {
  platform::GameObject* tank = platform::CreateObject("Tank");
  platform::GameObject* turret = platform::CreateObject("Turret", tank->transform());
  auto* aim = tank->AddComponent<pointTheTargetForTank>();
  aim->model = turret->transform();
  Frames(2);
  EXPECT_FALSE(aim->player);
  EXPECT_EQ(turret->transform()->rotation(), platform::Identity());
}

}  // namespace
