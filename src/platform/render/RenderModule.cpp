/*
 * Connects the renderer, animation and screenshots to the runtime's frame hooks. Start stores the
 * configuration and installs the hooks, BeforePresent requests each screenshot that has come due
 * and then serves pending captures, and Stop reports the shots not reached and takes everything
 * down. The taken flags run parallel to the configured screenshots.
 */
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
std::vector<bool> gShotTaken;  // by screenshot
}  // namespace

bool Start(const Config& config, std::string* error) {
  gConfig = config;
  gShotTaken.assign(config.screenshots.size(), false);
  FrameHooks& hooks = Runtime::Get().hooks;
  hooks.animate = [] { AnimationSystem::Advance(Time::deltaTime()); };
  if (!config.windowed) {
    AnimationSystem::SetPosing(false);
    hooks.render = nullptr;
    for (size_t i = 0; i < config.screenshots.size(); ++i) {
      Debug::LogError("--screenshot needs a window; " + config.screenshots[i].file + " is not saved in a headless run");
      // Marked as taken so that Stop does not report the same shot again.
      gShotTaken[i] = true;
    }
    return true;
  }
  gRenderer = std::make_unique<Renderer>();
  if (!gRenderer->Init(error, config.programCacheDir)) {
    gRenderer.reset();
    // The animate hook was installed before Init could fail, so it is withdrawn here.
    hooks.animate = nullptr;
    return false;
  }
  AnimationSystem::SetPosing(true);
  hooks.render = [] { gRenderer->RenderScene(Input::screenWidth(), Input::screenHeight()); };
  return true;
}

void BeforePresent() {
  for (size_t i = 0; i < gConfig.screenshots.size(); ++i)
    if (!gShotTaken[i] && Time::realtimeSinceStartup() >= gConfig.screenshots[i].at) {
      gShotTaken[i] = true;
      ScreenCapture::Request(gConfig.screenshots[i].file);
    }
  ScreenCapture::ServePending();
}

void Stop() {
  for (size_t i = 0; i < gConfig.screenshots.size(); ++i)
    if (!gShotTaken[i])
      Debug::LogError("--screenshot: the run ended at " + std::to_string(Time::realtimeSinceStartup()) +
                      " s, before --at " + std::to_string(gConfig.screenshots[i].at) + "; " +
                      gConfig.screenshots[i].file + " not saved");
  // A second Stop then finds nothing left to report.
  gShotTaken.assign(gShotTaken.size(), true);
  FrameHooks& hooks = Runtime::Get().hooks;
  hooks.animate = nullptr;
  // Cleared before the renderer is destroyed, because the hook dereferences gRenderer without a
  // check.
  hooks.render = nullptr;
  AnimationSystem::SetPosing(false);
  if (gRenderer) gRenderer->Shutdown();
  gRenderer.reset();
}

}  // namespace platform::RenderModule
