/*
 * Gives the render tests one SDL window with a GL 3.3 core context, opened on first use and shared
 * by the whole program. Each test's SetUp resets the runtime and the mesh and texture caches, then
 * starts the render module on that context, and TearDown stops it again. Frame runs the runtime,
 * copies the drawn pixels and only then presents. If the window cannot be opened, the reason is
 * kept and each SetUp fails with it.
 */
#include "GLFixture.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Debug.h"
#include "platform/input/Input.h"
#include "platform/render/Meshes.h"
#include "platform/render/RenderModule.h"
#include "platform/render/Renderer.h"
#include "platform/render/Textures.h"

using namespace platform;

namespace rendertest {
namespace {
SDL_Window* gWindow = nullptr;
// Non-null only once opening has fully succeeded; gWindow alone may be set when context creation
// failed.
SDL_GLContext gContext = nullptr;
std::string gWhy;

// One window for the whole program.
bool OpenOnce() {
  // Opening is tried once. After a failure later calls return false at once, and gWhy still holds
  // the first reason.
  static bool tried = false;
  if (tried) return gContext != nullptr;
  tried = true;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    gWhy = "no display: run the render tests under scripts/with-display (it starts Xvfb)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    gWhy = std::string("SDL video does not start: ") + SDL_GetError();
    return false;
  }
  // SDL takes these attributes into account when the window and context are created, so they must
  // be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  gWindow = SDL_CreateWindow("render test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, GLTest::kWidth,
                             GLTest::kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
  if (!gWindow) {
    gWhy = std::string("no window: ") + SDL_GetError();
    return false;
  }
  gContext = SDL_GL_CreateContext(gWindow);
  if (!gContext) {
    gWhy = std::string("no GL 3.3 context: ") + SDL_GetError();
    return false;
  }
  // The window lives until the process ends. SDL is not shut down: that would
  // unload the GL driver, and the leak checker could no longer tell the
  // driver's own allocations (suppressed) from ours.
  return true;
}
}  // namespace

bool GLTest::ContextReady() { return OpenOnce(); }

void GLTest::SetUp() {
  rt().Reset();
  Debug::SetEcho(false);
  Debug::Clear();
  Meshes::Clear();
  Textures::Clear();
  rt().assetRoot = PITCHSIDE_SOURCE_DIR "/assets";
  // A failed assertion leaves only this SetUp, so a derived fixture has to check HasFatalFailure
  // before it builds its scene.
  ASSERT_TRUE(OpenOnce()) << gWhy;
  SDL_GL_MakeCurrent(gWindow, gContext);
  InputFeed::SetScreenSize(kWidth, kHeight);
  std::string error;
  RenderModule::Config windowed;
  windowed.windowed = true;
  ASSERT_TRUE(RenderModule::Start(windowed, &error)) << error;
}

void GLTest::TearDown() {
  // GoogleTest calls TearDown even after SetUp failed, when there may be no context to stop the
  // module on.
  if (gContext) RenderModule::Stop();
  rt().Reset();
  Meshes::Clear();
  Textures::Clear();
}

Image GLTest::Frame(float dt) {
  rt().Frame(dt);
  Image img;
  // Read before the swap, because the back buffer's contents are undefined afterwards. With no
  // current renderer the returned image stays as constructed.
  if (Renderer* r = Renderer::Current()) r->ReadPixels(&img);
  RenderModule::BeforePresent();
  SDL_GL_SwapWindow(gWindow);
  return img;
}

std::string GLTest::OutputPath(const std::string& file) {
  std::filesystem::path dir = std::filesystem::path(PITCHSIDE_BINARY_DIR) / "test-output";
  std::filesystem::create_directories(dir);
  return (dir / file).string();
}

Color PixelAt(const Image& img, int x, int y) {
  // Outside the picture the answer is transparent black.
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return {0, 0, 0, 0};
  // Four bytes a pixel, row by row: in a 640 wide image (2, 1) starts at byte (640 + 2) * 4 =
  // 2568.
  const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace rendertest
