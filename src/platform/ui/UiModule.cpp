// Joins the UI to the app: the GUI hooks and the dump's "gui" section; with a
// window also the GL drawing of the UI (with the renderer's textures), the
// SDL gamepad and the desktop services.
#include "platform/app/App.h"
#include "platform/input/Gamepad.h"
#include "platform/input/GamepadSdl.h"
#include "platform/render/ScreenCapture.h"
#include "platform/render/Textures.h"
#include "platform/services/Backends.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/UiGl.h"
#include "platform/ui/UiSystem.h"

namespace platform {

// Weak, so this module's own test programs, which link neither the app nor
// the renderer, still link; they call UiSystem::Install themselves.
void RegisterAppModule(AppModule module) __attribute__((weak));
namespace Textures {
std::shared_ptr<const Texture> Get(const std::string& id) __attribute__((weak));
}
namespace ScreenCapture {
void SetOverlay(std::function<void(int width, int height)> draw) __attribute__((weak));
}

namespace {
// The renderer's registry as the UI's texture source; the pictures stay alive
// in the registry between the look-up and the upload.
const Image* RegistryTexture(const std::string& id, uint64_t* version) {
  using ById = std::shared_ptr<const Texture> (*)(const std::string&);
  ById get = &Textures::Get;
  if (!get) return nullptr;
  std::shared_ptr<const Texture> t = get(id);
  if (!t) return nullptr;
  *version = t->serial;
  return &t->image;
}

bool Start(const Options& opt, std::string*) {
  ui::UiSystem::Install();
  ui::SetRecording(!opt.headless);  // headless, nothing reads the draw list
  if (opt.headless) return true;
  ui::UiGl::SetTextureSource(RegistryTexture);
  ui::UiGl::UseAsPresenter();
  // A larger screenshot draws the UI again over its larger frame.
  if (&ScreenCapture::SetOverlay)
    ScreenCapture::SetOverlay([](int w, int h) { ui::UiGl::DrawAt(ui::CurrentDrawList(), w, h); });
  Services::UseDesktopBackends();
  UseSdlGamepad();
  return true;
}

void Stop() {
  ui::SetPresenter(nullptr);
  ui::SetRecording(true);  // back to the default for whatever runs next in this process
  if (&ScreenCapture::SetOverlay) ScreenCapture::SetOverlay(nullptr);
  ui::UiGl::Shutdown();
  Services::UseNullBackends();
  SetGamepadPoller(nullptr);
}

const bool kRegistered = [] {
  if (!RegisterAppModule) return false;
  RegisterAppModule({"ui", Start, Stop});
  return true;
}();
}  // namespace
}  // namespace platform
