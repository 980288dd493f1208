// Physics in the app: one world for the running scene, stepped by the
// frame's physicsStep hook, with the project's settings file and `--push`.
#include <filesystem>
#include <memory>

#include "platform/app/App.h"
#include "platform/core/DebugActions.h"
#include "platform/core/EngineContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace platform {

// The app library is not linked into the physics tests; there this stays null.
void RegisterAppModule(AppModule module) __attribute__((weak));

namespace Physics {
void InstallPushHook() {
  PushVelocityHook() = [](GameObject* go, Vector3 v) {
    Rigidbody* rb = go ? go->GetComponent<Rigidbody>() : nullptr;
    if (!rb) return false;
    rb->setVelocity(v);  // the next step takes it
    return true;
  };
}
}  // namespace Physics

namespace {
struct WorldSlot {
  std::unique_ptr<PhysicsWorld> world;
};
std::unique_ptr<PhysicsWorld>& World() { return EngineContext::Get().state<WorldSlot>().world; }

bool Start(const Options&, std::string* error) {
  Runtime& rt = Runtime::Get();
  std::filesystem::path file = std::filesystem::path(rt.assetRoot) / "physics.json";
  // Without the file every layer meets every other under standard gravity.
  if (std::filesystem::exists(file) && !Physics::LoadSettings(file.string(), error)) return false;
  World() = std::make_unique<PhysicsWorld>(rt.scene());
  rt.hooks.physicsStep = [] { World()->Step(); };
  Physics::InstallPushHook();
  return true;
}

void Stop() {
  Runtime::Get().hooks.physicsStep = nullptr;
  PushVelocityHook() = nullptr;
  World().reset();
}

const bool registered = [] {
  if (&RegisterAppModule) RegisterAppModule({"physics", Start, Stop});
  return true;
}();
}  // namespace

}  // namespace platform
