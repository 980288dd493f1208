// The bot presses what covers the match as a person would: "2ND HALF" while
// the half-time title shows, "MENU" at full time, an ad's "X" while its badge
// shows, and nothing that is hidden under another element or not its turn.
#include <gtest/gtest.h>

#include "GameRuntime.h"
#include "autoplay/Bot.h"
#include "autoplay/MatchView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"

namespace {
using namespace platform;

// Listens for button clicks and keeps each word it was sent, in order. The click reaches Press by
// name, through the registration at the end of the file.
class Pressed : public Component {
 public:
  std::vector<std::string> heard;
  void Press(std::string word) { heard.push_back(word); }
};

struct PanelCase {
  const char* name;
  const char* title;   // a text on the canvas; "" for none
  const char* button;  // the button's label
  bool covered;        // another element lies over the button
  bool pressed;
};

// Builds a bare canvas per case and turns the bot on. Elements get no position of their own, so
// they share one place and overlap; size and order of creation decide what covers what.
class BotPanels : public gametest::GameFixture, public ::testing::WithParamInterface<PanelCase> {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    canvas = CreateObject("Canvas");
    canvas->AddComponent<ui::Canvas>();
    target = CreateObject("Target")->AddComponent<Pressed>();
    autoplay::Enable(true);
  }
  void TearDown() override {
    // The bot is reset before the base fixture tears down the game it was playing.
    autoplay::Reset();
    GameFixture::TearDown();
  }
  // A null parent means directly on the canvas.
  ui::RectTransform* Element(const std::string& name, GameObject* parent, Vector2 size) {
    GameObject* go = CreateObject(name, (parent ? parent : canvas)->transform());
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->sizeDelta = size;
    return rt;
  }
  void Label(GameObject* on, const std::string& text) {
    Element(on->name + "Label", on, {0, 0})->gameObject()->AddComponent<ui::Text>()->text = text;
  }
  GameObject* canvas = nullptr;
  Pressed* target = nullptr;
};

TEST_P(BotPanels, PressesTheButtonAPersonWould) {
  const PanelCase& c = GetParam();
  // Only the first character is tested, so "" makes no title element; the title must never be
  // null.
  if (*c.title) Element("Title", nullptr, {300, 40})->gameObject()->AddComponent<ui::Text>()->text = c.title;
  GameObject* button = Element("Button", nullptr, {200, 60})->gameObject();
  button->AddComponent<ui::Image>();
  // The label doubles as the argument, so the word heard tells which button was pressed.
  button->AddComponent<ui::Button>()->onClick.push_back({target->gameObject(), "Pressed", "Press", c.button, true});
  Label(button, c.button);
  // Made after the button and 400 by 400 against its 200 by 60, so it hides the button whole.
  if (c.covered) Element("Cover", nullptr, {400, 400})->gameObject()->AddComponent<ui::Image>();
  Runtime& rt = Runtime::Get();
  // The bot feeds its input before BeginFrame, so that it belongs to the frame about to start.
  rt.hooks.pollInput = [] {
    autoplay::Feed();
    InputFeed::BeginFrame(kDt);
  };
  Run(2);
  // Used only in the failure message: what the bot sees once the run is over.
  std::string seen;
  const autoplay::MatchView view = autoplay::Look();
  for (const auto& b : view.buttons) seen += "[" + std::string(b.name) + "] ";
  for (const auto& w : view.words()) seen += "'" + std::string(w) + "' ";
  // Checks both ways: a missing press fails, and so does an unwanted one.
  ASSERT_EQ(!target->heard.empty(), c.pressed) << "on screen: " << seen;
  if (c.pressed) {
    EXPECT_EQ(target->heard.front(), c.button);
  }
}

// Each unpressed case alters one thing in a pressed one: the title, the label or the cover. Names
// become test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, BotPanels,
    ::testing::Values(PanelCase{"SecondHalf", "HALF TIME", "2ND HALF", false, true},
                      PanelCase{"FullTimeMenu", "FULL TIME", "MENU", false, true},
                      PanelCase{"AdClose", "Ad", "X", false, true},
                      PanelCase{"AnXWithoutAnAdIsLeftAlone", "", "X", false, false},
                      PanelCase{"MenuAtHalfTimeIsLeftAlone", "HALF TIME", "MENU", false, false},
                      PanelCase{"NoTitleNoPress", "", "2ND HALF", false, false},
                      PanelCase{"CoveredIsNotPressed", "HALF TIME", "2ND HALF", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

REGISTER_COMPONENT(Pressed) { r.method("Press", &Pressed::Press); }
