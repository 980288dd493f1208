// Retained UI: canvas layout at several screen sizes, buttons and their calls.
#include "platform/ui/Canvas.h"

#include <map>

#include "platform/core/Assets.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneLoader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/UiTestFixture.h"

namespace platform {

// What a HUD's buttons call: a method by name with a command word.
class CommandTarget : public Component {
 public:
  // Words in the order the calls came in, so a test can check both which calls ran and their
  // sequence.
  std::vector<std::string> heard;
  // Counts of the pointer calls made on this component's own object, kept apart from the words
  // that onClick sends.
  int downs = 0, ups = 0, exits = 0;
  void buttons(std::string word) { heard.push_back(word); }
  // The marker differs from an empty string, so a call to plain() can't be mistaken for
  // buttons("").
  void plain() { heard.push_back("(plain)"); }
  void OnMouseDown() override { ++downs; }
  void OnMouseUp() override { ++ups; }
  void OnPointerExit() override { ++exits; }
};
// An onClick entry finds its method through the names given here, so renaming one breaks the calls
// and the scene JSON below that use it.
REGISTER_COMPONENT(CommandTarget) { r.method("buttons", &CommandTarget::buttons).method("plain", &CommandTarget::plain); }

namespace {
using testing::UiTest;

class CanvasTest : public UiTest {
 protected:
  // The base fixture is set up first, because Make needs the runtime it prepares. The canvas is
  // then ready before a test adds elements under it.
  void SetUp() override {
    UiTest::SetUp();
    canvas = Make("Canvas");
    canvas->AddComponent<ui::Canvas>();
  }
  // Without a parent the element goes straight under the canvas. Placement and drawing both depend
  // on that chain of parents, so an element made outside it has no place on the screen.
  ui::RectTransform* Element(const std::string& name, GameObject* parent = nullptr) {
    GameObject* go = Make(name, parent ? parent : canvas);
    return go->AddComponent<ui::RectTransform>();
  }
  GameObject* canvas = nullptr;
};

// One canvas unit is screen height / 640 pixels: 1 at 640, 1.125 at 720 and 1.6875 at 1080. Width
// plays no part in the scale, so a wider screen just gives the canvas more units across.
TEST_F(CanvasTest, ScalesByHeightOver640) {
  // A 100 x 50 element 60 units in from the right and 40 up from the bottom.
  ui::RectTransform* rt = Element("Pause");
  // Anchors count y upwards, so {1, 0} is the bottom right corner, while screenRect() counts y
  // down from the top. The element's left edge is 60 + 100 = 160 units from the right and its top
  // 40 + 50 = 90 from the bottom, which gives (800, 550) at 960 x 640.
  rt->anchorMin = rt->anchorMax = {1, 0};
  rt->pivot = {1, 0};
  rt->anchoredPosition = {-60, 40};
  rt->sizeDelta = {100, 50};
  // A bar across the top, 32 units high, 10 units in from each side.
  ui::RectTransform* bar = Element("Bar");
  // With the anchors at both top corners the bar stretches with the canvas, and sizeDelta is added
  // to the anchored span. Across, 960 - 20 = 940 units; down, the span is 0, so the height is 32
  // itself.
  bar->anchorMin = {0, 1};
  bar->anchorMax = {1, 1};
  // The middle pivot splits the missing 20 units evenly, 10 on each side.
  bar->pivot = {0.5f, 1};
  bar->anchoredPosition = {0, 0};
  bar->sizeDelta = {-20, 32};
  struct Case {
    int w, h;
    Rect pause, bar;
  };
  const Case cases[] = {
      {960, 640, {800, 550, 100, 50}, {10, 0, 940, 32}},
      {1280, 720, {1280 - 160 * 1.125f, 720 - 90 * 1.125f, 112.5f, 56.25f}, {11.25f, 0, 1280 - 22.5f, 36}},
      {1920, 1080, {1920 - 160 * 1.6875f, 1080 - 90 * 1.6875f, 168.75f, 84.375f}, {16.875f, 0, 1920 - 33.75f, 54}},
  };
  // The elements are made once and just the screen changes, so this also shows that rects follow a
  // resize and are not fixed when the element is made.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    Resize(c.w, c.h);
    Rect p = rt->screenRect(), b = bar->screenRect();
    EXPECT_NEAR(p.x, c.pause.x, 1e-3f);
    EXPECT_NEAR(p.y, c.pause.y, 1e-3f);
    EXPECT_NEAR(p.width, c.pause.width, 1e-3f);
    EXPECT_NEAR(p.height, c.pause.height, 1e-3f);
    EXPECT_NEAR(b.x, c.bar.x, 1e-3f);
    EXPECT_NEAR(b.y, c.bar.y, 1e-3f);
    EXPECT_NEAR(b.width, c.bar.width, 1e-3f);
    EXPECT_NEAR(b.height, c.bar.height, 1e-3f);
  }
}

TEST_F(CanvasTest, ChildrenPlaceInsideTheirParent) {
  ui::RectTransform* panel = Element("Panel");
  // On a 960 x 640 screen this is (960 - 400) / 2 = 280 from the left and (640 - 300) / 2 = 170
  // from the top.
  panel->sizeDelta = {400, 300};  // centred
  ui::RectTransform* label = Element("Label", panel->gameObject());
  label->anchorMin = label->anchorMax = {0, 1};
  label->pivot = {0, 1};
  // Negative y goes down from the panel's top left corner, so the label sits 10 right and 10 below
  // it, at (290, 180).
  label->anchoredPosition = {10, -10};
  label->sizeDelta = {100, 20};
  Resize(960, 640);
  EXPECT_EQ(label->screenRect(), (Rect{280 + 10, 170 + 10, 100, 20}));
  // Under no canvas there is nothing to place.
  auto* loose = Make("Loose")->AddComponent<ui::RectTransform>();
  EXPECT_EQ(loose->screenRect(), Rect{});
}

TEST_F(CanvasTest, DrawsInHierarchyOrderAndHidesSwitchedOffPanels) {
  ui::RectTransform* panel = Element("Panel");
  panel->gameObject()->AddComponent<ui::Image>()->texture.id = "panel";
  ui::RectTransform* label = Element("Label", panel->gameObject());
  label->gameObject()->AddComponent<ui::Text>()->text = "PAUSED";
  Frame();
  auto& cmds = ui::CurrentDrawList().commands;
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].texture, "panel");
  EXPECT_EQ(cmds[1].text, "PAUSED");
  // 14 * 720 / 640 is 15.75, and the command carries a whole number.
  EXPECT_EQ(cmds[1].fontSize, 16);  // 14 canvas units at 720 high
  // Switching off the panel alone must take its label out of the list too.
  panel->gameObject()->SetActive(false);
  Frame();
  EXPECT_TRUE(ui::CurrentDrawList().commands.empty());
}

// Depth first, each object's children in order, a subtree done before the next
// sibling: deeper levels must not disturb the walk of the levels above.
TEST_F(CanvasTest, NestedPanelsDrawDepthFirstInChildOrder) {
  struct Node {
    const char* name;
    const char* parent;  // "" the canvas
  };
  const Node tree[] = {{"a", ""},    {"a1", "a"},   {"a1x", "a1"}, {"a1y", "a1"}, {"a2", "a"},
                       {"a2x", "a2"}, {"b", ""},    {"b1", "b"},   {"c", ""}};
  // Parents are looked up here by name, so a row in the table has to come after its parent's row;
  // at() throws otherwise.
  std::map<std::string, GameObject*> made;
  for (const Node& n : tree) {
    GameObject* parent = *n.parent ? made.at(n.parent) : nullptr;
    GameObject* go = Element(n.name, parent)->gameObject();
    go->AddComponent<ui::Image>()->texture.id = n.name;
    made[n.name] = go;
  }
  // A walk level by level would give a, b, c first. Here a2 must wait for a1x and a1y, and b for
  // the whole of a.
  const std::vector<std::string> expected = {"a", "a1", "a1x", "a1y", "a2", "a2x", "b", "b1", "c"};
  for (int frame = 0; frame < 2; ++frame) {  // the second walk reuses the kept copies
    Frame();
    std::vector<std::string> drawn;
    for (auto& c : ui::CurrentDrawList().commands) drawn.push_back(c.texture);
    EXPECT_EQ(drawn, expected) << "frame " << frame;
  }
}

class CanvasButtonTest : public CanvasTest {
 protected:
  // After the base setup the screen is made 960 x 640, where one canvas unit is one pixel and
  // touch points can be read straight from the sizes. The command target sits on a separate object
  // outside the canvas.
  void SetUp() override {
    CanvasTest::SetUp();
    Resize(960, 640);
    target = Make("HUD")->AddComponent<CommandTarget>();
    ui::RectTransform* rt = Element("PauseButton");
    rt->sizeDelta = {100, 100};  // centred: (430, 270) to (530, 370)
    rt->gameObject()->AddComponent<ui::Image>();
    button = rt->gameObject()->AddComponent<ui::Button>();
    // The entry names the target object, the component, the method and its argument. The closing
    // flag is true for buttons(), which takes an argument, and false for plain(), which takes
    // none.
    button->onClick.push_back({target->gameObject(), "CommandTarget", "buttons", "pause", true});
    // The button goes through one pass before a test touches it, so it is already among the
    // elements a touch can land on.
    Frame();
  }
  // Press, move and release each get a frame of their own, so the button sees them as separate
  // steps. Points are in screen pixels with y down.
  void Tap(Vector2 down, Vector2 up) {
    Down(1, down);
    Frame();
    Move(1, up);
    Frame();
    Up(1, up);
    Frame();
  }
  CommandTarget* target = nullptr;
  ui::Button* button = nullptr;
};

TEST_F(CanvasButtonTest, ClickCallsTheNamedMethodWithItsArgument) {
  // The finger moves 10 pixels each way but stays inside the button, so it still counts as a
  // click.
  Tap({480, 320}, {490, 330});
  EXPECT_EQ(target->heard, std::vector<std::string>{"pause"});
}

TEST_F(CanvasButtonTest, PressHeldLooksPressedReleaseOutsideDoesNotClick) {
  // This second CommandTarget sits on the button's own object and gets the pointer calls, while
  // the one on the HUD gets the onClick calls. Keeping them apart shows that a release can arrive
  // without a click.
  auto* events = button->gameObject()->AddComponent<CommandTarget>();
  Down(1, {480, 320});
  Frame();
  Frame();  // drawn with the press known
  EXPECT_TRUE(button->pressed());
  // The pressed colour multiplies the picture's own, which was left at its default, so it comes
  // through unchanged.
  EXPECT_EQ(ui::CurrentDrawList().commands[0].color, button->pressedColor);
  EXPECT_EQ(events->downs, 1);
  Move(1, {50, 50});
  Frame();
  // Sliding off ends the pressed look and sends the exit call at once, though the finger is still
  // down.
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(events->exits, 1);
  Up(1, {50, 50});
  Frame();
  // The release goes to the object that took the press, even with the finger outside it, but
  // nothing is clicked.
  EXPECT_EQ(events->ups, 1);
  EXPECT_TRUE(target->heard.empty());
  // Pressed elsewhere and released on it: no click either.
  Tap({50, 50}, {480, 320});
  EXPECT_TRUE(target->heard.empty());
}

TEST_F(CanvasButtonTest, HiddenOrNotInteractableButtonsDoNothing) {
  button->interactable = false;
  Tap({480, 320}, {480, 320});
  EXPECT_TRUE(target->heard.empty());
  button->interactable = true;
  button->gameObject()->SetActive(false);
  // The pass after switching off drops the button from the list of hits before the next tap.
  Frame();
  Tap({480, 320}, {480, 320});
  EXPECT_TRUE(target->heard.empty());
}

// The walk finds an object's button in the same pass as its picture: the
// button tints the picture whichever of the two was added first, and one
// added or taken off between frames counts from the next pass.
TEST_F(CanvasTest, AButtonTintsItsPictureWhicheverComesFirstAndFromTheNextPass) {
  Resize(960, 640);
  for (bool buttonFirst : {true, false}) {
    SCOPED_TRACE(buttonFirst ? "button first" : "picture first");
    ui::RectTransform* rt = Element(buttonFirst ? "ButtonFirst" : "PictureFirst");
    GameObject* go = rt->gameObject();
    // Null means the picture goes on first; the button is then added after it below.
    ui::Button* b = buttonFirst ? go->AddComponent<ui::Button>() : nullptr;
    go->AddComponent<ui::Image>()->color = {1, 0.5f, 0.25f, 1};
    if (!b) b = go->AddComponent<ui::Button>();
    b->interactable = false;
    Frame();
    ASSERT_EQ(ui::CurrentDrawList().commands.size(), 1u);
    // The tint multiplies channel by channel: 1, 0.5 and 0.25 each times 0.78, and alpha 1 times
    // 0.5.
    EXPECT_EQ(ui::CurrentDrawList().commands[0].color, (Color{0.78f, 0.39f, 0.195f, 0.5f}));
    ASSERT_EQ(ui::UiSystem::Hits().size(), 1u);
    // Even when not interactable the button still takes the touch, so nothing beneath it would get
    // it.
    EXPECT_TRUE(ui::UiSystem::Hits()[0].handles);
    Destroy(b);
    Frame(2);  // taken off at the end of the first
    // With the button gone the picture is back to its own colour, because the tint was applied to
    // the drawn command and not stored in the Image.
    EXPECT_EQ(ui::CurrentDrawList().commands[0].color, (Color{1, 0.5f, 0.25f, 1}));
    ASSERT_EQ(ui::UiSystem::Hits().size(), 1u);
    EXPECT_FALSE(ui::UiSystem::Hits()[0].handles);  // it only blocks now
    // Switched off so that the second round again finds a single command and a single hit, at
    // index 0.
    go->SetActive(false);
  }
}

// A child switched on again is walked again, its own children with it.
TEST_F(CanvasTest, ASwitchedOffBranchComesBackWhenSwitchedOn) {
  // The panel has no picture, so it adds neither a command nor a hit; the single one of each below
  // belongs to the label.
  ui::RectTransform* panel = Element("Panel");
  ui::RectTransform* label = Element("Label", panel->gameObject());
  label->gameObject()->AddComponent<ui::Image>()->texture.id = "label";
  panel->gameObject()->SetActive(false);
  Frame();
  EXPECT_TRUE(ui::CurrentDrawList().commands.empty());
  EXPECT_TRUE(ui::UiSystem::Hits().empty());
  panel->gameObject()->SetActive(true);
  Frame();
  ASSERT_EQ(ui::CurrentDrawList().commands.size(), 1u);
  EXPECT_EQ(ui::CurrentDrawList().commands[0].texture, "label");
  EXPECT_EQ(ui::UiSystem::Hits().size(), 1u);
}

TEST_F(CanvasButtonTest, TopmostElementTakesTheTouch) {
  // A panel drawn over the button swallows the touch.
  ui::RectTransform* cover = Element("Cover");
  // Centred, it covers (330, 170) to (630, 470), the whole of the button. As a later sibling it is
  // drawn after the button and so lies on top.
  cover->sizeDelta = {300, 300};
  cover->gameObject()->AddComponent<ui::Image>();
  Frame();
  Tap({480, 320}, {480, 320});
  EXPECT_TRUE(target->heard.empty());
}

TEST_F(CanvasButtonTest, BadCallsAreLoggedAndTheRestRun) {
  // The bad entry goes in front, so hearing "pause" proves that a failed call does not stop the
  // ones after it.
  button->onClick.insert(button->onClick.begin(), {target->gameObject(), "CommandTarget", "nosuch", "", false});
  // With no component named, the method is still found on the target object by its name alone.
  button->onClick.push_back({target->gameObject(), "", "plain", "", false});
  Tap({480, 320}, {480, 320});
  EXPECT_EQ(target->heard, (std::vector<std::string>{"pause", "(plain)"}));
  EXPECT_TRUE(Logged("no method \"nosuch\" on \"CommandTarget\" of \"HUD\""));
  // The onClick entries still refer to the HUD after it is destroyed. The frame lets the
  // destruction take effect, and the next click must log the loss instead of calling into the dead
  // object.
  Destroy(target->gameObject());
  Frame();
  Tap({480, 320}, {480, 320});
  EXPECT_TRUE(Logged("is gone"));
}

TEST(CanvasScene, ButtonsAndTextFromASceneFile) {
  Debug::SetEcho(false);
  Runtime::Get().Reset();
  // The check stands in for real files: "pause_icon" counts as an existing texture and other ids
  // do not.
  Assets::RegisterKind("texture", [](const std::string& id) { return id == "pause_icon"; });
  auto doc = nlohmann::json::parse(R"({"objects": [
    {"name": "HUD", "components": [{"type": "CommandTarget"}]},
    {"name": "Canvas", "components": [{"type": "Canvas", "fields": {"sortingOrder": 2}}], "children": [
      {"name": "Pause", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [80, 80]}},
        {"type": "Image", "fields": {"texture": "pause_icon", "color": "#FFFFFFCC"}},
        {"type": "Button", "fields": {"onClick": [{"target": "HUD", "component": "CommandTarget", "method": "buttons", "argument": "pause"}]}},
        {"type": "Text", "fields": {"text": "II", "fontSize": 30, "alignment": "MiddleCenter"}}]}]}]})");
  LoadedScene loaded = LoadSceneJson(doc, "hud.json", "");
  ASSERT_EQ(loaded.error, "");
  // The loaded objects are moved into the running scene, which is where Find() looks, so this has
  // to come before the lookups.
  Runtime::Get().scene().replaceWith(std::move(loaded.objects), "hud", -1);
  auto* button = Find("Pause")->GetComponent<ui::Button>();
  ASSERT_EQ(button->onClick.size(), 1u);
  // Click() runs the onClick calls directly, so this part needs no touch, frame or screen size.
  button->Click();
  EXPECT_EQ(Find("HUD")->GetComponent<CommandTarget>()->heard, std::vector<std::string>{"pause"});

  // One faulty Button: its fields as JSON text, and a word the load error must contain.
  struct Bad {
    const char* fields;
    const char* says;
  };
  // In turn: a target that is not in the scene, an entry without a method, and a key the entry
  // doesn't know.
  const Bad bad[] = {
      {R"({"onClick": [{"target": "Nobody", "method": "buttons"}]})", "Nobody"},
      {R"({"onClick": [{"target": "HUD"}]})", "method"},
      {R"({"onClick": [{"target": "HUD", "method": "buttons", "arg": "x"}]})", "arg"},
  };
  for (const Bad& b : bad) {
    auto d = nlohmann::json::parse(R"({"objects": [{"name": "HUD"}, {"name": "B", "components": [{"type": "Button", "fields": )" +
                                   std::string(b.fields) + "}]}]}");
    LoadedScene l = LoadSceneJson(d, "bad.json", "");
    EXPECT_NE(l.error.find(b.says), std::string::npos) << l.error;
    // The error has to name the scene file as well as the fault, so its writer can find the place.
    EXPECT_NE(l.error.find("bad.json"), std::string::npos) << l.error;
  }
  // The runtime is shared by the whole process, so the scene is cleared for whichever test runs
  // next.
  Runtime::Get().Reset();
}

}  // namespace
}  // namespace platform
