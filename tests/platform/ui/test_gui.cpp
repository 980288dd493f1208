// The immediate-mode GUI: button presses, groups, rotation, recording.
#include "platform/ui/Gui.h"

#include <cstring>
#include <functional>
#include <limits>

#include "platform/core/Statics.h"
#include "platform/ui/UiTestFixture.h"

namespace platform {
namespace {

using testing::UiTest;

// Runs whatever the test puts in `draw` as its OnGUI.
class GuiProbe : public Component {
 public:
  // Often captures the test's locals by reference, so a test can change what is drawn between
  // frames.
  std::function<void()> draw;
  void OnGUI() override {
    // Calling an empty std::function throws, so a probe without a body draws nothing instead.
    if (draw) draw();
  }
};

class GuiTest : public UiTest {
 protected:
  // Makes a new object for each probe, with a number to keep the names apart. Two probes in one
  // test therefore have separate OnGUI calls, which the state reset tests rely on.
  GuiProbe* Probe(std::function<void()> draw) {
    auto* p = Make("Probe" + std::to_string(++made_))->AddComponent<GuiProbe>();
    p->draw = std::move(draw);
    return p;
  }
  int made_ = 0;
};

// Covers (100, 100) to (300, 180) on the screen.
const Rect kButton{100, 100, 200, 80};

// Button() returns true in the one OnGUI call that sees the release, provided the press began
// inside as well. Adding the result up therefore counts clicks.
TEST_F(GuiTest, ButtonFiresOnReleaseAfterAPressInside) {
  int clicks = 0;
  Probe([&] { clicks += GUI::Button(kButton, "Go"); });
  struct Case {
    const char* name;
    Vector2 down, up;
    int clicks;
  };
  // (600, 500) lies well outside the button; the other points are inside it.
  const Case cases[] = {
      {"press and release inside", {150, 120}, {160, 130}, 1},
      {"press inside, release outside", {150, 120}, {600, 500}, 0},
      {"press outside, release inside", {600, 500}, {150, 120}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clicks = 0;
    Down(1, c.down);
    Frame();
    EXPECT_EQ(clicks, 0);  // never on the press itself
    Move(1, c.up);
    Frame();
    EXPECT_EQ(clicks, 0);
    Up(1, c.up);
    Frame();
    EXPECT_EQ(clicks, c.clicks);
    // A further frame with no new input shows that the click is reported a single time.
    Frame();
    EXPECT_EQ(clicks, c.clicks);  // once
  }
}

TEST_F(GuiTest, TapWithinOneFrameClicksOnTheNextFrame) {
  int clicks = 0;
  Probe([&] { clicks += GUI::Button(kButton, "Go"); });
  // Press and release both arrive before a frame has run. The press is handled in the first frame
  // and the release in the next, so a quick tap is not lost.
  Down(0, {120, 120});
  Up(0, {120, 120});
  Frame();
  EXPECT_EQ(clicks, 0);
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, PressBeforeTheButtonWasShownDoesNotClick) {
  // Captured by reference: the button is missing from the pass that sees the press and present in
  // the one that sees the release. Nothing took the press, so the release has nothing to complete.
  bool shown = false;
  int clicks = 0;
  Probe([&] {
    if (shown) clicks += GUI::Button(kButton, "Go");
  });
  Down(1, {150, 120});
  Frame();
  shown = true;
  Up(1, {150, 120});
  Frame();
  EXPECT_EQ(clicks, 0);
}

TEST_F(GuiTest, StyleShowsActivePictureWhileHeld) {
  GUIStyle style;
  style.normal.id = "btn_up";
  style.active.id = "btn_down";
  Probe([&] { GUI::Button(kButton, style, ""); });
  Frame();
  // The button is the one thing drawn, so its record is the first; at() throws if nothing was
  // recorded.
  EXPECT_EQ(GuiPass::Records().at(0).texture, "btn_up");
  Down(1, {150, 120});
  Frame();
  EXPECT_EQ(GuiPass::Records().at(0).texture, "btn_down");
  // Still held, but off the button, so the normal picture comes back.
  Move(1, {700, 600});
  Frame();
  EXPECT_EQ(GuiPass::Records().at(0).texture, "btn_up");
}

TEST_F(GuiTest, GroupsOffsetAndClip) {
  // The bar is 236 high in a group of 200, so it sticks out below. The dot is two groups deep, and
  // the last picture comes after both are closed.
  Probe([] {
    GUI::BeginGroup({100, 50, 40, 200});
    GUI::DrawTexture({0, 0, 40, 236}, TextureRef{"bar"});
    GUI::BeginGroup({10, 20, 100, 100});
    GUI::DrawTexture({5, 5, 10, 10}, TextureRef{"dot"});
    GUI::EndGroup();
    GUI::EndGroup();
    GUI::DrawTexture({1, 2, 3, 4}, TextureRef{"after"});
  });
  Frame();
  std::map<std::string, GuiPass::Record> by;
  // Records without a picture are left out, and the rest are looked up by texture name.
  for (auto& r : GuiPass::Records())
    if (!r.texture.empty()) by[r.texture] = r;
  // The record keeps the rect as the caller gave it, while screen has the group's offset added.
  EXPECT_EQ(by["bar"].rect, (Rect{0, 0, 40, 236}));
  EXPECT_EQ(by["bar"].screen, (Rect{100, 50, 40, 236}));
  EXPECT_TRUE(by["bar"].clipped);
  EXPECT_EQ(by["bar"].clip, (Rect{100, 50, 40, 200}));
  // Offsets add up: 100 + 10 + 5 = 115 across and 50 + 20 + 5 = 75 down.
  EXPECT_EQ(by["dot"].screen, (Rect{115, 75, 10, 10}));
  // The inner group covers x 110 to 210 and the outer one stops at 140, which leaves 30. Down, 70
  // to 170 lies inside 50 to 250, so all 100 remain.
  EXPECT_EQ(by["dot"].clip, (Rect{110, 70, 30, 100}));  // the inner group inside the outer one
  EXPECT_FALSE(by["after"].clipped);
  EXPECT_EQ(by["after"].screen, (Rect{1, 2, 3, 4}));
}

// Many rects with one picture in a call: the records and commands one call a rect would make.
TEST_F(GuiTest, DrawTexturesMakesWhatADrawTextureEachWould) {
  const float inf = std::numeric_limits<float>::infinity();
  // Minus zero and infinity are there because a batched shortcut could easily treat them
  // differently from a single call.
  const std::vector<Rect> rects = {{10, 20, 8, 8}, {-0.0f, 0, 8, 8}, {300, 400, 16, 4}, {inf, 5, 8, 8}};
  struct Case {
    const char* name;
    std::function<void()> before;  // in the same OnGUI, before the rects
    const char* texture;
    bool grouped = false;  // `before` opened a group
  };
  // Turn and tint can be left set, since each OnGUI starts with fresh state. A group must be
  // closed, which is what the grouped flag is for.
  const std::vector<Case> cases = {
      {"upright", [] {}, "ui/radar_home"},
      {"turned", [] { GUIUtility::RotateAroundPivot(30, {100, 100}); }, "ui/radar_home"},
      {"in a clipped group", [] { GUI::BeginGroup({5, 5, 200, 200}); }, "ui/radar_away", true},
      {"tinted", [] { GUI::color = Color{1, 0.5f, 0.5f, 0.9f}; }, "ui/radar_ball"},
      {"no picture", [] {}, ""},
  };
  // The one probe draws whatever these two select, so each case runs the same frame twice, first
  // call by call and then batched.
  const Case* now = nullptr;
  bool batched = false;
  Probe([&] {
    now->before();
    if (batched) GUI::DrawTextures(rects, TextureRef{now->texture});
    else
      for (const Rect& r : rects) GUI::DrawTexture(r, TextureRef{now->texture});
    if (now->grouped) GUI::EndGroup();
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    now = &c;
    std::vector<std::string> records;  // as the dump writes them (a NaN is not equal to itself)
    std::vector<std::vector<ui::DrawCommand>> commands;
    for (bool b : {false, true}) {
      batched = b;
      Frame();
      records.push_back(GuiPass::RecordsJson().dump());
      const auto& list = ui::CurrentDrawList().commands;
      // Copied, because the next frame writes its own commands into the current list.
      commands.emplace_back(list.begin(), list.end());
    }
    EXPECT_EQ(records[0], records[1]);
    // Must stop here on a mismatch, as the loop below indexes both lists by the first one's size.
    ASSERT_EQ(commands[0].size(), commands[1].size());
    for (size_t i = 0; i < commands[0].size(); ++i) {
      const ui::DrawCommand &a = commands[0][i], &b = commands[1][i];
      EXPECT_EQ(a.texture, b.texture) << i;
      EXPECT_EQ(a.color, b.color) << i;
      EXPECT_EQ(a.rotation, b.rotation) << i;
      EXPECT_EQ(a.clipped, b.clipped) << i;
      EXPECT_EQ(a.clip, b.clip) << i;
      // Comparing bytes also lets a NaN match itself, which the turned infinite rect may produce
      // and == would reject.
      EXPECT_EQ(std::memcmp(&a.rect, &b.rect, sizeof a.rect), 0) << i;  // -0 and +0 told apart
    }
  }
}

TEST_F(GuiTest, ButtonInsideAGroupHitsAtItsScreenPlace) {
  int clicks = 0;
  Probe([&] {
    GUI::BeginGroup({500, 300, 100, 100});
    clicks += GUI::Button({10, 10, 50, 50}, "in");
    clicks += GUI::Button({80, 80, 50, 50}, "half clipped");
    GUI::EndGroup();
  });
  // On the screen the first button covers (510, 310) to (560, 360) and the second (580, 380) to
  // (630, 430). The group ends at (600, 400), so (595, 395) hits the second button's visible
  // corner, while (620, 420) is in its rect but clipped away.
  for (Vector2 p : {Vector2{520, 320}, Vector2{595, 395}, Vector2{620, 420}}) {
    Down(1, p);
    Frame();
    Up(1, p);
    Frame();
  }
  EXPECT_EQ(clicks, 2);  // the third point is outside the group's clip
}

TEST_F(GuiTest, RotateAroundPivot) {
  Probe([] {
    // RotateAroundPivot adds to the current matrix, so it is put back before each new turn;
    // otherwise the angles would pile up.
    glm::mat3 saved = GUI::matrix;
    GUIUtility::RotateAroundPivot(90, {200, 200});  // the rect's own centre
    GUI::DrawTexture({150, 180, 100, 40}, TextureRef{"spun"});
    GUI::matrix = saved;
    GUIUtility::RotateAroundPivot(90, {0, 0});
    // The centre of this rect is (110, 10), the point followed in the checks below.
    GUI::DrawTexture({100, 0, 20, 20}, TextureRef{"orbit"});
    GUI::matrix = saved;
    GUI::DrawTexture({10, 10, 20, 20}, TextureRef{"restored"});
    GUIUtility::RotateAroundPivot(45, {0, 0});  // left turned at the end of this OnGUI
  });
  Probe([] { GUI::DrawTexture({10, 10, 20, 20}, TextureRef{"next component"}); });
  Frame();
  std::map<std::string, GuiPass::Record> by;
  for (auto& r : GuiPass::Records()) by[r.texture] = r;
  EXPECT_NEAR(by["spun"].rotation, 90, 1e-3f);
  // screen holds the rect before turning, placed round its turned centre, with the angle kept
  // apart. A turn about its own centre therefore leaves it where it was.
  EXPECT_NEAR(by["spun"].screen.x, 150, 1e-3f);  // turned in place
  EXPECT_NEAR(by["spun"].screen.y, 180, 1e-3f);
  // Clockwise on the screen: (110, 10) about the origin goes to (-10, 110).
  EXPECT_NEAR(by["orbit"].screen.x + 10, -10, 1e-3f);
  EXPECT_NEAR(by["orbit"].screen.y + 10, 110, 1e-3f);
  EXPECT_EQ(by["restored"].rotation, 0);
  // The 45 degrees left over from the first probe must not reach the second one.
  EXPECT_EQ(by["next component"].rotation, 0);
  EXPECT_EQ(by["next component"].screen, (Rect{10, 10, 20, 20}));
}

TEST_F(GuiTest, RotatedButtonHitsWhereItIsDrawn) {
  int clicks = 0;
  Probe([&] {
    // Turned about its centre, the bar covers x 180 to 220 and y 100 to 300 instead of x 100 to
    // 300 and y 180 to 220.
    GUIUtility::RotateAroundPivot(90, {200, 200});
    clicks += GUI::Button({100, 180, 200, 40}, "");  // a tall bar once turned
  });
  auto tap = [&](Vector2 p) {
    Down(1, p);
    Frame();
    Up(1, p);
    Frame();
  };
  tap({120, 200});  // inside the upright rect, outside the turned one
  EXPECT_EQ(clicks, 0);
  // Inside the turned bar, though above the upright rect.
  tap({200, 120});
  EXPECT_EQ(clicks, 1);
}

TEST_F(GuiTest, TintAndStateResetPerComponent) {
  // Leaves both a tint and an open group behind. The second probe must start untinted, with no
  // offset and no clip, and the open group must be logged.
  Probe([] {
    GUI::color = {1, 0, 0, 0.5f};
    GUI::DrawTexture({0, 0, 1, 1}, TextureRef{"red"});
    GUI::BeginGroup({50, 50, 10, 10});  // left open
  });
  Probe([] { GUI::DrawTexture({0, 0, 1, 1}, TextureRef{"plain"}); });
  Frame();
  std::map<std::string, ui::DrawCommand> cmds;
  for (auto& c : ui::CurrentDrawList().commands) cmds[c.texture] = c;
  EXPECT_EQ(cmds["red"].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(cmds["plain"].color, Color{});
  EXPECT_EQ(cmds["plain"].rect, (Rect{0, 0, 1, 1}));
  EXPECT_FALSE(cmds["plain"].clipped);
  EXPECT_TRUE(Logged("BeginGroup without an EndGroup"));
}

TEST_F(GuiTest, RecordsGoToTheDump) {
  Probe([] {
    GUI::DrawTexture({1, 2, 3, 4}, TextureRef{"flag"});
    GUI::Label({5, 6, 7, 8}, "1ST HALF");
    GUI::Button({9, 10, 11, 12}, TextureRef{"pass"});
  });
  Frame();
  // The dump's "gui" section is built from the last pass, one entry for each call in the order
  // made.
  nlohmann::json gui = DumpSections::Write("gui");
  ASSERT_EQ(gui.size(), 3u);
  EXPECT_EQ(gui[0]["kind"], "DrawTexture");
  EXPECT_EQ(gui[0]["rect"], nlohmann::json({1, 2, 3, 4}));
  EXPECT_EQ(gui[0]["texture"], "flag");
  EXPECT_EQ(gui[1]["kind"], "Label");
  EXPECT_EQ(gui[1]["text"], "1ST HALF");
  // A call without a picture writes null, not an empty string.
  EXPECT_TRUE(gui[1]["texture"].is_null());
  EXPECT_EQ(gui[2]["kind"], "Button");
  // The next pass starts empty.
  Runtime::Get().scene().objects()[0]->SetActive(false);
  // With the probe's object switched off no OnGUI runs, so records left from the last frame would
  // show up here.
  Frame();
  EXPECT_TRUE(DumpSections::Write("gui").empty());
}

// Records are kept from frame to frame and only rewritten where they differ:
// each frame's list must still read as if made fresh, whatever stood in its
// slots the frame before.
TEST_F(GuiTest, KeptRecordsReadAsThisFrameDrewThem) {
  struct Call {
    const char* kind;  // "DrawTexture", "Label", "Box"
    const char* texture;
    const char* text;
  };
  // Each slot changes between frames: the first goes from picture to label to picture to an empty
  // box, so an old kind, texture or text would show. The list also shrinks from 3 to 2 and then
  // grows to 4.
  const std::vector<std::vector<Call>> frames = {
      {{"DrawTexture", "flag", ""}, {"Label", "", "1ST HALF"}, {"Box", "", "PAUSE"}},
      {{"Label", "", "2ND HALF"}, {"DrawTexture", "flag", ""}, {"DrawTexture", "", ""}},
      {{"DrawTexture", "dot", ""}, {"DrawTexture", "dot", ""}},
      {{"Box", "", ""}, {"Label", "", "1ST HALF"}, {"DrawTexture", "flag", ""}, {"Label", "", "GOAL"}},
  };
  // Captured by the probe and used as the loop counter below, so moving it on changes what the
  // next Frame() draws.
  size_t frame = 0;
  Probe([&] {
    for (const Call& c : frames[frame]) {
      // Made a std::string so that == compares the text and not the pointers.
      const std::string kind = c.kind;
      if (kind == "DrawTexture") GUI::DrawTexture({1, 2, 3, 4}, TextureRef{c.texture});
      else if (kind == "Label") GUI::Label({1, 2, 3, 4}, c.text);
      else GUI::Box({1, 2, 3, 4}, c.text);
    }
  });
  for (frame = 0; frame < frames.size(); ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    Frame();
    const auto& records = GuiPass::Records();
    ASSERT_EQ(records.size(), frames[frame].size());
    for (size_t i = 0; i < records.size(); ++i) {
      EXPECT_EQ(records[i].kind, frames[frame][i].kind) << i;
      EXPECT_EQ(records[i].texture, frames[frame][i].texture) << i;
      EXPECT_EQ(records[i].text, frames[frame][i].text) << i;
    }
  }
}

TEST_F(GuiTest, StrayEndGroupIsLoggedNotFatal) {
  // No group is open here, so there is nothing to close.
  Probe([] { GUI::EndGroup(); });
  Frame();
  EXPECT_TRUE(Logged("EndGroup without a BeginGroup"));
}

TEST_F(GuiTest, StyleFieldsFromSceneFiles) {
  LoadContext ctx;
  GUIStyle s;
  FieldCodec<GUIStyle>::read(
      nlohmann::json::parse(R"({"normal": "a", "active": "b", "fontSize": 22, "alignment": "LowerRight", "bold": true})"),
      s, ctx);
  EXPECT_EQ(s.normal.id, "a");
  EXPECT_EQ(s.active.id, "b");
  EXPECT_EQ(s.fontSize, 22);
  EXPECT_EQ(s.alignment, ui::TextAnchor::LowerRight);
  EXPECT_TRUE(s.bold);
  GUIStyle back;
  // Writing the style and reading it back must give an equal one, so a field that just one
  // direction handles would fail here.
  FieldCodec<GUIStyle>::read(FieldCodec<GUIStyle>::write(s), back, ctx);
  EXPECT_EQ(back, s);
  // In turn: not an object, an unknown key, a negative size, and an alignment name that does not
  // exist.
  for (const char* bad : {R"("x")", R"({"colour": [1, 0, 0]})", R"({"fontSize": -1})", R"({"alignment": "Middle"})"}) {
    EXPECT_THROW(FieldCodec<GUIStyle>::read(nlohmann::json::parse(bad), s, ctx), FieldError) << bad;
  }
}

}  // namespace
}  // namespace platform
