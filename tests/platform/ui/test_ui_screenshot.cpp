// The UI drawn with GL in a real window (Xvfb in CI): text, a textured
// button, a clipped bar and the joystick, checked where a fault would show.
#include <SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <cstdlib>

#include "platform/input/VirtualJoystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiGl.h"
#include "platform/ui/UiTestFixture.h"

namespace platform {
namespace {
using testing::UiTest;

class HudProbe : public Component {
 public:
  void OnGUI() override {
    float s = Input::screenHeight() / 640.0f;
    float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
    GUI::Label({20, 20, 600, 60}, "PITCHSIDE 2 - 1  Ünïcödé", style);
    GUI::Button({w - 150 * s, h - 150 * s, 130 * s, 130 * s}, TextureRef{"button"}, "SHOOT");
    // A charge bar clipped to its upper half.
    GUI::BeginGroup({w - 53 * s, 236 * s + 10 * s - 0.5f * 236 * s, 43 * s, 0.5f * 236 * s});
    GUI::DrawTexture({0, 0, 43 * s, 236 * s}, TextureRef{"bar"});
    GUI::EndGroup();
    glm::mat3 saved = GUI::matrix;
    GUIUtility::RotateAroundPivot(30, {700, 300});
    GUI::Box({600, 280, 200, 40}, "turned");
    GUI::matrix = saved;
  }
  GUIStyle style;
};

Image Solid(int w, int h, Color fill, Color border) {
  Image img;
  img.resize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.set(x, y, (x < 4 || y < 4 || x >= w - 4 || y >= h - 4) ? border : fill);
  return img;
}

class UiScreenshot : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    if (!std::getenv("DISPLAY")) GTEST_FAIL() << "needs a display: run it under scripts/with-display (Xvfb)";
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    window = SDL_CreateWindow("ui test", 0, 0, 1280, 720, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    context = SDL_GL_CreateContext(window);
    ASSERT_NE(context, nullptr) << SDL_GetError();
    textures["button"] = Solid(64, 64, {0.1f, 0.7f, 0.2f, 1}, {1, 1, 1, 1});
    textures["bar"] = Solid(16, 64, {0.9f, 0.1f, 0.1f, 1}, {0.9f, 0.1f, 0.1f, 1});
    ui::UiGl::SetTextureSource([this](const std::string& id, uint64_t* version) -> const ::platform::Image* {
      *version = 1;
      auto it = textures.find(id);
      return it == textures.end() ? nullptr : &it->second;
    });
    ui::UiGl::UseAsPresenter();
  }
  void TearDown() override {
    ui::SetPresenter(nullptr);
    if (context) ui::UiGl::Shutdown();
    ui::UiGl::SetTextureSource(nullptr);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // Video stays up: the GL driver keeps its allocations for the process,
    // and unloading it would hide their origin from the leak check.
    UiTest::TearDown();
  }
  static Color At(const Image& img, Vector2 p) {
    const uint8_t* px = &img.rgba[(static_cast<size_t>(p.y) * img.width + static_cast<size_t>(p.x)) * 4];
    return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, 1};
  }
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  std::map<std::string, ::platform::Image> textures;
};

TEST_F(UiScreenshot, GuiTextButtonAndJoystick) {
  auto* hud = Make("HUD")->AddComponent<HudProbe>();
  hud->style.fontSize = 40;
  hud->style.textColor = {1, 1, 0.6f, 1};
  hud->style.alignment = ui::TextAnchor::UpperLeft;
  Make("Stick")->AddComponent<VirtualJoystick>();
  GameObject* canvas = Make("Canvas");
  canvas->AddComponent<ui::Canvas>();
  GameObject* label = Make("Clock", canvas);
  auto* rt = label->AddComponent<ui::RectTransform>();
  rt->anchorMin = rt->anchorMax = {0.5f, 1};
  rt->pivot = {0.5f, 1};
  rt->sizeDelta = {300, 60};
  auto* text = label->AddComponent<ui::Text>();
  text->text = "45:00\n2ND HALF";
  text->fontSize = 24;
  text->alignment = ui::TextAnchor::UpperCenter;
  text->color = {1, 1, 1, 1};
  InputFeed::SetJoystick(0.7f, 0.7f);

  glViewport(0, 0, 1280, 720);
  glClearColor(0.05f, 0.1f, 0.3f, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Frame();
  ::platform::Image shot;
  ASSERT_TRUE(ui::UiGl::ReadPixels(1280, 720, &shot));
  std::string file = std::string(PITCHSIDE_BINARY_DIR) + "/ui-screenshot.png";
  stbi_write_png(file.c_str(), shot.width, shot.height, 4, shot.rgba.data(), shot.width * 4);
  SDL_GL_SwapWindow(window);

  const Color bg{0.05f, 0.1f, 0.3f, 1};
  auto near = [](Color a, Color b) { return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f; };
  float s = 720 / 640.0f;
  // The button's picture fills its rect (its centre holds the text; look beside it).
  EXPECT_TRUE(near(At(shot, {1280 - 150 * s + 12, 720 - 150 * s + 12}), {0.1f, 0.7f, 0.2f, 1}));
  EXPECT_TRUE(near(At(shot, {1280 - 150 * s + 1, 720 - 150 * s + 1}), {1, 1, 1, 1}));  // its border
  // The bar shows only inside its group: its upper half is cut away.
  float barX = 1280 - 53 * s + 20;
  EXPECT_TRUE(near(At(shot, {barX, 246 * s - 10}), {0.9f, 0.1f, 0.1f, 1}));
  EXPECT_TRUE(near(At(shot, {barX, 246 * s - 0.5f * 236 * s - 10}), bg));
  // The knob sits up and to the right of the stick's centre.
  Vector2 c{150 * s, 720 - 150 * s};
  float r = 80 * s;
  EXPECT_GT(At(shot, c + Vector2(0.7f, -0.7f) * r).r, 0.6f);
  // Text: some bright pixels in the label's box, none of it far outside.
  int bright = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 620; ++x) bright += At(shot, {static_cast<float>(x), static_cast<float>(y)}).r > 0.8f;
  EXPECT_GT(bright, 300);
  EXPECT_TRUE(near(At(shot, {900, 500}), bg));
}

// A picture whose sides are not powers of two, stretched over a rect: its
// quarters meet at the rect's middle and its edges reach the rect's edges.
class PictureProbe : public Component {
 public:
  void OnGUI() override { GUI::DrawTexture(rect, TextureRef{"quarters"}); }
  Rect rect{100, 100, 300, 500};
};

TEST_F(UiScreenshot, PictureOfAnySizeFillsItsRect) {
  const Color tl{1, 0, 0, 1}, tr{0, 0, 1, 1}, bl{0, 1, 0, 1}, br{1, 1, 1, 1};
  const Rect r = Make("Picture")->AddComponent<PictureProbe>()->rect;
  for (Vector2 size : {Vector2(6, 10), Vector2(5, 3), Vector2(8, 8)}) {
    SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y);
    const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    Image quarters;
    quarters.resize(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) quarters.set(x, y, y < h / 2 ? (x < w / 2 ? tl : tr) : (x < w / 2 ? bl : br));
    textures["quarters"] = quarters;
    ui::UiGl::Shutdown();  // each size uploaded afresh
    glViewport(0, 0, 1280, 720);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Frame();
    Image shot;
    ASSERT_TRUE(ui::UiGl::ReadPixels(1280, 720, &shot));
    auto near = [](Color a, Color b) { return std::abs(a.r - b.r) < 0.1f && std::abs(a.g - b.g) < 0.1f && std::abs(a.b - b.b) < 0.1f; };
    // Where each texel of the picture shows: its middle, in the rect.
    auto texel = [&](int x, int y) { return Vector2(r.x + (x + 0.5f) / w * r.width, r.y + (y + 0.5f) / h * r.height); };
    const int x1 = w / 2 - 1, x2 = w / 2, y1 = h / 2 - 1, y2 = h / 2;  // the texels each side of the middle
    EXPECT_TRUE(near(At(shot, texel(x1, y1)), tl));
    EXPECT_TRUE(near(At(shot, texel(x2, y1)), tr));
    EXPECT_TRUE(near(At(shot, texel(x1, y2)), bl));
    EXPECT_TRUE(near(At(shot, texel(x2, y2)), br));
    // The last column and row reach the rect's far edges, and nothing spills past them.
    EXPECT_TRUE(near(At(shot, {r.x + r.width - 1, r.y + r.height - 1}), br));
    EXPECT_TRUE(near(At(shot, {r.x + r.width + 2, r.y + r.height / 2}), {0, 0, 0, 1}));
    EXPECT_TRUE(near(At(shot, {r.x + r.width / 2, r.y + r.height + 2}), {0, 0, 0, 1}));
  }
}


// Over a 3D frame: the UI shows whatever the depth buffer holds, writes none
// of it, and leaves the depth test as the scene set it.
TEST_F(UiScreenshot, DrawsOverAnyDepthAndLeavesDepthAsItWas) {
  const Rect r = Make("Picture")->AddComponent<PictureProbe>()->rect;
  Image quarters;
  quarters.resize(2, 2);
  for (int i = 0; i < 4; ++i) quarters.set(i % 2, i / 2, {1, 1, 1, 1});
  textures["quarters"] = quarters;
  glViewport(0, 0, 1280, 720);
  glClearColor(0, 0, 0, 1);
  glClearDepth(0.25);  // nearer than anything the UI could claim
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  Frame();
  Image shot;
  ASSERT_TRUE(ui::UiGl::ReadPixels(1280, 720, &shot));
  EXPECT_GT(At(shot, {r.x + r.width / 2, r.y + r.height / 2}).r, 0.9f);
  GLint func = 0;
  glGetIntegerv(GL_DEPTH_FUNC, &func);
  EXPECT_EQ(func, GL_LESS);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  float depth = 0;
  glReadPixels(static_cast<GLint>(r.x + r.width / 2), static_cast<GLint>(720 - (r.y + r.height / 2)), 1, 1,
               GL_DEPTH_COMPONENT, GL_FLOAT, &depth);
  EXPECT_NEAR(depth, 0.25f, 1e-3f);
  glClearDepth(1);
}
}  // namespace
}  // namespace platform
