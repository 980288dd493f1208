// `--autoplay` and the bot's place in the frame: its taps and stick join the
// frame's input before the input feed turns them into phases.
#include "autoplay/Bot.h"
#include "platform/app/App.h"

namespace platform {
void RegisterAppModule(AppModule module) __attribute__((weak));
void AddOption(AddedOption option) __attribute__((weak));
}  // namespace platform

namespace autoplay {
namespace {
const bool registered = [] {
  if (!platform::RegisterAppModule || !platform::AddOption) return false;
  platform::AddOption({"--autoplay", "", "a bot plays the human side through the same inputs a person uses", nullptr});
  platform::RegisterAppModule({"autoplay",
                               [](const platform::Options& o, std::string*) {
                                 Enable(o.has("--autoplay"));
                                 return true;
                               },
                               [] { Reset(); }, [] { Feed(); }});
  return true;
}();
}  // namespace
}  // namespace autoplay
