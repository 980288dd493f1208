// The art exists before the first scene loads (scene files may name only
// meshes and textures that exist): the app starts this module after the
// asset root is known. In a window, the first scene's first pictures are
// painted ahead meanwhile.
#include "content/FirstPictures.h"
#include "content/MatchArt.h"
#include "platform/app/App.h"
#include "platform/core/EngineContext.h"
#include "platform/core/Runtime.h"

namespace platform {
void RegisterAppModule(AppModule module) __attribute__((weak));
}

namespace content {
namespace {
// The sides are read here, on the main thread; the team book is read on the worker.
platform::AppModule::Work PrepareFirstPictures(const platform::Options& opt) {
  const auto& builds = platform::Runtime::Get().buildList;
  const std::string scene = !opt.scene.empty() ? opt.scene : builds.empty() ? "" : builds[0];
  return Prepaint::Queue(FirstPictureIds(scene, CurrentSides()), FixedTextures);
}

const bool registered = [] {
  if (!platform::RegisterAppModule) return false;
  platform::AppModule m("content", [](const platform::Options&, std::string*) {
    RegisterContentArt(CurrentSides());
    return true;
  });
  m.prepare = PrepareFirstPictures;
  // After the run's worker is done: what it painted and nobody asked for goes.
  platform::EngineContext::AddReset("content-first-pictures", Prepaint::Forget);
  platform::RegisterAppModule(std::move(m));
  return true;
}();
}  // namespace
}  // namespace content
