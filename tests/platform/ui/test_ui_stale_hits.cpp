// The last pass's hits outlive what they name: a button may destroy its own
// panel on click (an ad's close), and a tap asked for before the next pass
// must skip it rather than follow it.
#include "UiTestFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/UiQuery.h"

namespace platform::testing {
namespace {

TEST_F(UiTest, ATapSkipsAButtonDestroyedSinceTheLastPass) {
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<ui::Canvas>();
  canvas->AddComponent<ui::RectTransform>();
  GameObject* panel = Make("Panel", canvas);
  panel->AddComponent<ui::RectTransform>();
  panel->AddComponent<ui::Image>();
  auto* button = panel->AddComponent<ui::Button>();
  ui::ButtonCall call;
  call.target = panel;
  call.method = "Click";
  button->onClick.push_back(call);
  Frame();
  ASSERT_TRUE(ui::TapPoint("Click").has_value());
  Destroy(panel);
  Runtime::Get().scene().processDestroyed();
  EXPECT_FALSE(ui::TapPoint("Click").has_value());
}

}  // namespace
}  // namespace platform::testing
