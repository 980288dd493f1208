// `--ads fill|nofill|fail|null`: how the local ad networks answer. Given, it
// wins over the ad settings file's answers.
#include "platform/ads/AdNetwork.h"
#include "platform/app/App.h"
#include "platform/core/Statics.h"

namespace platform {
// Weak declarations have a null address instead of causing a link error when the program contains
// no definition, and the initializer below tests for that.
void RegisterAppModule(AppModule module) __attribute__((weak));
void AddOption(AddedOption option) __attribute__((weak));
}  // namespace platform

namespace {
constexpr const char* kModeFlag = "Ads.mode";

const bool registered = [] {
  if (!platform::RegisterAppModule || !platform::AddOption) return false;
  platform::AddOption({"--ads", "fill|nofill|fail|null",
                       "how the local ad networks answer: an ad, no ad, an error, or neither (default fill)",
                       [](const std::string& v, std::string* error) {
                         // The parsed answer is thrown away, since this step only checks the word;
                         // the module below passes the same text on as a flag.
                         platform::ads::Answer a;
                         if (platform::ads::ParseAnswer(v, &a)) return true;
                         *error = "--ads takes fill, nofill, fail or null";
                         return false;
                       }});
  platform::RegisterAppModule({"ads-mode", [](const platform::Options& o, std::string*) {
                                 // Without the option the flag isn't touched, so the settings
                                 // file's answers stand. With "--ads fail" the text applied is
                                 // "Ads.mode=fail".
                                 if (o.has("--ads"))
                                   platform::Statics::Apply(std::string(kModeFlag) + "=" + o.value("--ads"), nullptr);
                                 return true;
                               }});
  return true;
}();
}  // namespace
