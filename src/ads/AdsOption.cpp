// `--ads fill|nofill|fail`: how the local ad networks answer. The networks
// read it from the class-wide flag "Ads.mode"; until they are in the build a
// mode other than fill warns and is ignored.
#include <cstdio>

#include "platform/app/App.h"
#include "platform/core/Statics.h"

namespace platform {
void RegisterAppModule(AppModule module) __attribute__((weak));
void AddOption(AddedOption option) __attribute__((weak));
}  // namespace platform

namespace {
constexpr const char* kModeFlag = "Ads.mode";

const bool registered = [] {
  if (!platform::RegisterAppModule || !platform::AddOption) return false;
  platform::AddOption({"--ads", "fill|nofill|fail", "how the local ad networks answer (default fill)",
                       [](const std::string& v, std::string* error) {
                         if (v == "fill" || v == "nofill" || v == "fail") return true;
                         *error = "--ads takes fill, nofill or fail";
                         return false;
                       }});
  platform::RegisterAppModule({"ads-mode", [](const platform::Options& o, std::string*) {
                                 const std::string mode = o.value("--ads", "fill");
                                 if (platform::Statics::Find(kModeFlag))
                                   platform::Statics::Apply(std::string(kModeFlag) + "=" + mode, nullptr);
                                 else if (mode != "fill")
                                   std::fprintf(stderr, "pitchside: --ads is not available yet; ignored\n");
                                 return true;
                               }});
  return true;
}();
}  // namespace
