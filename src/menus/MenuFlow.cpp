/*
 * Chooses between two menu flows by one string: the run's override when it is not empty, otherwise
 * the stored setting. A static initialiser adds the command-line option and a module with two
 * hooks, one copying the option's value into the override and one clearing it.
 */
#include "menus/MenuFlow.h"

#include "menus/SavedKeys.h"
#include "platform/app/App.h"

namespace platform {
void RegisterAppModule(AppModule module) __attribute__((weak));
void AddOption(AddedOption option) __attribute__((weak));
}  // namespace platform

namespace MenuFlow {
namespace {
std::string gOverride;

const bool registered = [] {
  // Both functions are declared weak, so their addresses are null in a program that links without
  // them; this test keeps them from being called then.
  if (!platform::RegisterAppModule || !platform::AddOption) return false;
  platform::AddOption({"--menu-flow", "panel|scenes", "the way into a match for this run (the stored \"menuFlow\" otherwise)",
                       [](const std::string& v, std::string* error) {
                         if (v == kPanel || v == kScenes) return true;
                         *error = "--menu-flow needs panel or scenes, got \"" + v + "\"";
                         return false;
                       }});
  platform::RegisterAppModule({"menu-flow",
                               [](const platform::Options& o, std::string*) {
                                 SetOverride(o.value("--menu-flow"));
                                 return true;
                               },
                               [] { SetOverride(""); }});
  return true;
}();
}  // namespace

void SetOverride(const std::string& flow) { gOverride = flow; }

bool Scenes() { return (gOverride.empty() ? SavedKeys::menuFlow.Get() : gOverride) == kScenes; }

}  // namespace MenuFlow
