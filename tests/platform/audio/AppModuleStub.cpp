// The app's module list, for a test program without the app: the audio
// module registers itself here at start-up, and tests start and stop it.
#include "AppModuleStub.h"

namespace platform {
std::vector<AppModule>& RegisteredAppModules() {
  static std::vector<AppModule> modules;
  return modules;
}
void RegisterAppModule(AppModule module) { RegisteredAppModules().push_back(std::move(module)); }
}  // namespace platform
