#include "platform/core/EngineContext.h"

#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/store/SettingsStore.h"

namespace platform {
namespace {
struct ModuleReset {
  std::string module;
  std::function<void()> reset;
};
std::vector<ModuleReset>& ModuleResets() {
  static std::vector<ModuleReset> resets;
  return resets;
}
}  // namespace

EngineContext& EngineContext::Make() {
  static EngineContext context;
  instance_ = &context;
  return context;
}

EngineContext::EngineContext() : runtime_(std::make_unique<Runtime>()) {}

EngineContext::~EngineContext() {
  ++generation_;
  // The scene goes while the module states it may reach still live.
  runtime_->clearScene();
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) slots_[*it].reset();
  runtime_.reset();
}

size_t EngineContext::NewIndex() {
  static size_t next = 0;
  return next++;
}

void EngineContext::AddReset(const std::string& module, std::function<void()> reset) {
  for (ModuleReset& m : ModuleResets())
    if (m.module == module) {
      m.reset = std::move(reset);
      return;
    }
  ModuleResets().push_back({module, std::move(reset)});
}

void EngineContext::Reset() {
  runtime_->clearScene();
  // A fresh run has only the hooks its modules install; one that a module
  // holds for the whole process is put back by that module's reset.
  runtime_->hooks = {};
  auto& resets = ModuleResets();
  for (auto it = resets.rbegin(); it != resets.rend(); ++it) it->reset();
  Time::State() = TimeState{};
  Statics::ResetAll();
  SettingsStore::ResetCurrent();
}

}  // namespace platform
