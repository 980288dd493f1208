// `--quick-half`: the match clock ticks once a frame, set before the first
// scene loads as a menu would have set it.
#include "match/InitGame.h"
#include "platform/app/App.h"

namespace platform {
void RegisterAppModule(AppModule module) __attribute__((weak));
void AddOption(AddedOption option) __attribute__((weak));
}  // namespace platform

namespace {
const bool registered = [] {
  if (!platform::RegisterAppModule || !platform::AddOption) return false;
  platform::AddOption({"--quick-half", "", "one match-clock tick per frame", nullptr});
  platform::RegisterAppModule({"quick-half", [](const platform::Options& o, std::string*) {
                                 if (o.has("--quick-half")) InitGame::quickHalf = true;
                                 return true;
                               }});
  return true;
}();
}  // namespace
