// The art exists before the first scene loads (scene files may name only
// meshes and textures that exist): the app starts this module after the
// asset root is known.
#include "content/MatchArt.h"
#include "platform/app/App.h"

namespace platform {
void RegisterAppModule(AppModule module) __attribute__((weak));
}

namespace content {
namespace {
const bool registered = [] {
  if (!platform::RegisterAppModule) return false;
  platform::RegisterAppModule({"content",
                               [](const platform::Options&, std::string*) {
                                 RegisterContentArt(CurrentSides());
                                 return true;
                               },
                               nullptr});
  return true;
}();
}  // namespace
}  // namespace content
