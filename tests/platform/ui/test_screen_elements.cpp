// Screen elements placed by viewport position, and touchable sprites.
#include "platform/ui/ScreenElements.h"

#include "platform/ui/Touchable.h"
#include "platform/ui/UiTestFixture.h"

namespace platform {
namespace {
using testing::UiTest;

class ScreenElementsTest : public UiTest {};

// A position is a fraction of the screen counted from the bottom left. The insets and offsets are
// in units of height / 640 pixels, so they grow with the screen just as canvas units do.
TEST_F(ScreenElementsTest, PixelPlaceFromViewportPosition) {
  GameObject* go = Make("Flag");
  go->transform()->setPosition({0.25f, 0.9f, 1});
  auto* img = go->AddComponent<ScreenImage>();
  // x and y move the picture's bottom left corner from the position, with y up. At 1280 x 720 that
  // is 320 - 22.5 = 297.5 across; the bottom edge is 636.75 up, so the top edge is 60.75 down from
  // the top.
  img->pixelInset = {-20, -10, 40, 20};
  auto* txt = Make("Score")->AddComponent<ScreenText>();
  txt->transform()->setPosition({0.54f, 0.95f, 0});
  // Eight units down, which is 9 pixels at 720 high: the point is 675 up, or 45 from the top.
  txt->pixelOffset = {0, -8};
  struct Case {
    int w, h;
    Rect image;
    Vector2 text;
  };
  const Case cases[] = {
      // 1280 x 720, 1.125 px a unit: bottom edge at 0.9 * 720 - 10 * 1.125.
      {1280, 720, {320 - 22.5f, 720 - (648 - 11.25f) - 22.5f, 45, 22.5f}, {691.2f, 720 - (684 - 9)}},
      {1920, 1080, {480 - 33.75f, 1080 - (972 - 16.875f) - 33.75f, 67.5f, 33.75f}, {1036.8f, 1080 - (1026 - 13.5f)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    Resize(c.w, c.h);
    Rect r = img->screenRect();
    EXPECT_NEAR(r.x, c.image.x, 1e-3f);
    EXPECT_NEAR(r.y, c.image.y, 1e-3f);
    EXPECT_NEAR(r.width, c.image.width, 1e-3f);
    EXPECT_NEAR(r.height, c.image.height, 1e-3f);
    EXPECT_NEAR(txt->screenPoint().x, c.text.x, 1e-2f);
    EXPECT_NEAR(txt->screenPoint().y, c.text.y, 1e-2f);
  }
}

TEST_F(ScreenElementsTest, ChildrenFollowTheirParentOffTheScreen) {
  GameObject* group = Make("ScoreTimeGui");
  GameObject* label = Make("Time", group);
  label->transform()->setLocalPosition({0.5f, 0.9f, 0});
  auto* txt = label->AddComponent<ScreenText>();
  txt->text = "12:30";
  Frame();
  // 0.9 of the way up a screen 720 high leaves 72 pixels above the point.
  EXPECT_NEAR(txt->screenPoint().y, 72, 1e-3f);
  // Lifts the child to 2.9 screens up, which puts it at 720 - 2088 = -1368.
  group->transform()->setPosition({0, 2, 0});
  Frame();
  EXPECT_LT(txt->screenPoint().y, 0);  // above the top edge: not on the screen
  group->transform()->setPosition({0, 0, 0});
  // No frame in between: the place is worked out from the transforms when asked for.
  EXPECT_NEAR(txt->screenPoint().y, 72, 1e-3f);
  // A panel hidden at (3, 3, 5) is off the screen to the right and above.
  GameObject* panel = Make("PausePanel");
  // On a 1280 x 720 screen the corner is at x 3840, and the bottom edge is 1440 pixels above the
  // top of the screen.
  panel->transform()->setPosition({3, 3, 5});
  GameObject* bg = Make("Bg", panel);
  auto* img = bg->AddComponent<ScreenImage>();
  img->pixelInset = {0, 0, 100, 100};
  Rect r = img->screenRect();
  EXPECT_GT(r.x, Input::screenWidth());
  EXPECT_LT(r.y + r.height, 0);
}

TEST_F(ScreenElementsTest, HigherZDrawsInFront) {
  // The two with equal z check that a tie keeps the order in which they were made.
  const std::pair<const char*, float> items[] = {{"front", 5}, {"back", -1}, {"middle", 2}, {"middle too", 2}};
  for (auto [name, z] : items) {
    GameObject* go = Make(name);
    go->transform()->setPosition({0.5f, 0.5f, z});
    go->AddComponent<ScreenImage>()->texture.id = name;
  }
  Frame();
  std::vector<std::string> order;
  for (auto& c : ui::CurrentDrawList().commands) order.push_back(c.texture);
  EXPECT_EQ(order, (std::vector<std::string>{"back", "middle", "middle too", "front"}));
}

// Headless nothing is drawn, but a picture a touch may land on still counts,
// in the same front-to-back order; one that becomes touchable counts from the
// next pass.
TEST_F(ScreenElementsTest, HeadlessTheTouchablePicturesKeepTheirOrder) {
  // The destructor turns recording on again however the test ends, since the setting is shared
  // with the tests that read the draw list.
  struct Headless {
    Headless() { ui::SetRecording(false); }
    ~Headless() { ui::SetRecording(true); }
  } headless;
  const std::pair<const char*, float> items[] = {{"front", 5}, {"plain", 9}, {"back", -1}};
  std::vector<GameObject*> made;
  for (auto [name, z] : items) {
    GameObject* go = Make(name);
    go->transform()->setPosition({0.5f, 0.5f, z});
    go->AddComponent<ScreenImage>();
    // "plain" has the highest z but can't be touched, so at first it must be missing from the
    // hits.
    if (std::string(name) != "plain") go->AddComponent<Touchable>();
    made.push_back(go);
  }
  auto hitNames = [] {
    std::vector<std::string> out;
    for (const ui::Hit& h : ui::UiSystem::Hits()) out.push_back(h.object->name);
    return out;
  };
  Frame();
  EXPECT_TRUE(ui::CurrentDrawList().commands.empty());
  // Hits run front to back, the reverse of drawing order, so the first match is the topmost.
  EXPECT_EQ(hitNames(), (std::vector<std::string>{"front", "back"}));
  // This is "plain"; at z 9 it now goes ahead of both others.
  made[1]->AddComponent<Touchable>();
  Frame();
  EXPECT_EQ(hitNames(), (std::vector<std::string>{"plain", "front", "back"}));
}

class Pressable : public Component {
 public:
  // One list for all four calls, so that their order is checked as well as their number.
  std::vector<std::string> calls;
  void OnMouseDown() override { calls.push_back("down"); }
  void OnMouseUp() override { calls.push_back("up"); }
  void OnMouseUpAsButton() override { calls.push_back("click"); }
  void OnPointerExit() override { calls.push_back("exit"); }
};

TEST_F(ScreenElementsTest, TouchableSpriteGetsMouseCalls) {
  GameObject* go = Make("PlayButton");
  go->transform()->setPosition({0.5f, 0.5f, 0});
  go->AddComponent<ScreenImage>()->pixelInset = {-50, -25, 100, 50};  // (583.75, 331.875) to (696.25, 388.125)
  go->AddComponent<Touchable>();
  auto* p = go->AddComponent<Pressable>();
  Frame();
  Down(1, {640, 360});
  Frame();
  Up(1, {645, 362});
  Frame();
  // The click comes after the release, not in place of it.
  EXPECT_EQ(p->calls, (std::vector<std::string>{"down", "up", "click"}));
  p->calls.clear();
  Down(1, {640, 360});
  Frame();
  Move(1, {100, 100});
  Frame();
  Up(1, {100, 100});
  Frame();
  // Leaving sends the exit while the finger is still down. The release is still reported, but
  // there is no click.
  EXPECT_EQ(p->calls, (std::vector<std::string>{"down", "exit", "up"}));
  // A viewport area of its own when it has no picture.
  GameObject* area = Make("Area");
  area->transform()->setPosition({0.1f, 0.1f, 0});
  auto* t = area->AddComponent<Touchable>();
  // Measured from the object's position, so it spans 0.1 to 0.2 of the screen each way: x 128 to
  // 256, and 72 to 144 pixels up from the bottom.
  t->area = {0, 0, 0.1f, 0.1f};
  auto* q = area->AddComponent<Pressable>();
  Frame();
  // 100 pixels up from the bottom, written with y down as touches are.
  Down(2, {160, 720 - 100});
  Frame();
  Up(2, {160, 720 - 100});
  Frame();
  EXPECT_EQ(q->calls, (std::vector<std::string>{"down", "up", "click"}));
  // World space needs the renderer's camera; without one it is never hit.
  t->space = TouchSpace::World;
  area->AddComponent<ScreenText>();  // no effect on the area
  EXPECT_EQ(t->screenRect(), Rect{});
}

TEST_F(ScreenElementsTest, WorldSpaceTouchableThroughTheCamera) {
  ui::UiSystem::SetWorldToScreen([](Vector3 w, Vector2* px) {
    *px = {640 + w.x * 100, 360 + w.y * 100};
    return true;
  });
  GameObject* go = Make("Sign");
  go->transform()->setPosition({1, 1, 10});
  auto* t = go->AddComponent<Touchable>();
  t->space = TouchSpace::World;
  // Centred on the position, the sign covers world x 0 to 2 and y 0.5 to 1.5. That maps to x 640
  // to 840 and 410 to 510 pixels up, so its top edge is 720 - 510 = 210 from the top.
  t->size = {2, 1};
  EXPECT_EQ(t->screenRect(), (Rect{640, 720 - 510, 200, 100}));
  // The mapping is shared by the whole UI system, so it is removed before other tests run.
  ui::UiSystem::SetWorldToScreen(nullptr);
}

}  // namespace
}  // namespace platform
