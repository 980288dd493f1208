#include "platform/render/RenderModule.h"

#include <memory>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/ScreenCapture.h"

namespace platform::RenderModule {
namespace {
std::unique_ptr<Renderer> gRenderer;
Config gConfig;
bool gShotTaken = false;
}  // namespace

bool Start(const Config& config, std::string* error) {
  gConfig = config;
  gShotTaken = false;
  FrameHooks& hooks = Runtime::Get().hooks;
  hooks.animate = [] { AnimationSystem::Advance(Time::deltaTime()); };
  if (!config.windowed) {
    AnimationSystem::SetPosing(false);
    hooks.render = nullptr;
    if (!config.screenshotFile.empty()) {
      Debug::LogError("--screenshot needs a window; " + config.screenshotFile + " is not saved in a headless run");
      gShotTaken = true;
    }
    return true;
  }
  gRenderer = std::make_unique<Renderer>();
  if (!gRenderer->Init(error)) {
    gRenderer.reset();
    hooks.animate = nullptr;
    return false;
  }
  AnimationSystem::SetPosing(true);
  hooks.render = [] { gRenderer->RenderScene(Input::screenWidth(), Input::screenHeight()); };
  return true;
}

void BeforePresent() {
  if (!gShotTaken && !gConfig.screenshotFile.empty() && Time::realtimeSinceStartup() >= gConfig.screenshotAt) {
    gShotTaken = true;
    ScreenCapture::Request(gConfig.screenshotFile);
  }
  ScreenCapture::ServePending();
}

void Stop() {
  if (!gShotTaken && !gConfig.screenshotFile.empty())
    Debug::LogError("--screenshot: the run ended at " + std::to_string(Time::realtimeSinceStartup()) +
                    " s, before --at " + std::to_string(gConfig.screenshotAt) + "; " + gConfig.screenshotFile +
                    " not saved");
  gShotTaken = true;
  FrameHooks& hooks = Runtime::Get().hooks;
  hooks.animate = nullptr;
  hooks.render = nullptr;
  AnimationSystem::SetPosing(false);
  if (gRenderer) gRenderer->Shutdown();
  gRenderer.reset();
}

}  // namespace platform::RenderModule
