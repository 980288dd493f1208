// Plugs the render and animation module into the app.
#include "platform/app/App.h"
#include "platform/core/Application.h"
#include "platform/render/RenderModule.h"

namespace platform {
namespace {
const bool kRegistered = [] {
  RegisterAppModule({"render",
                     [](const Options& o, std::string* error) {
                       RenderModule::Config c{!o.headless, {}, {}};
                       // Beside the settings: per user and writable on every platform.
                       if (!Application::dataDir().empty()) c.programCacheDir = Application::dataDir() + "/shaders";
                       for (const Screenshot& s : o.screenshots) c.screenshots.push_back({s.file, s.at});
                       return RenderModule::Start(c, error);
                     },
                     [] { RenderModule::Stop(); }});
  RegisterBeforePresent([] { RenderModule::BeforePresent(); });
  return true;
}();
}  // namespace
}  // namespace platform
