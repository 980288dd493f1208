// Plugs the render and animation module into the app.
#include "platform/app/App.h"
#include "platform/render/RenderModule.h"

namespace platform {
namespace {
const bool kRegistered = [] {
  RegisterAppModule({"render",
                     [](const Options& o, std::string* error) {
                       return RenderModule::Start({!o.headless, o.screenshotFile, o.screenshotAt}, error);
                     },
                     [] { RenderModule::Stop(); }});
  RegisterBeforePresent([] { RenderModule::BeforePresent(); });
  return true;
}();
}  // namespace
}  // namespace platform
