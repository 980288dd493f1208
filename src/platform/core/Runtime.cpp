/*
 * Runs the game frame by frame: it advances the clocks, then drives the scene, the scheduler and
 * the hooks in a fixed order. Scene loads requested by name or index wait in one pending slot
 * until the frame's handlers are done, and LoadSceneNow does the actual swap. The free functions
 * at the end forward to the one Runtime held by the engine context.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/EngineContext.h"
#include "platform/core/SceneFile.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/store/SettingsStore.h"

namespace platform {
namespace fs = std::filesystem;

Runtime& Runtime::Get() { return EngineContext::Get().runtime(); }

bool Runtime::loadBuildList() {
  fs::path file = fs::path(assetRoot) / "scenes" / "build.json";
  std::ifstream in(file);
  if (!in) return false;
  // Parsing without exceptions turns bad JSON into a discarded value, which the array check below
  // catches. The old list is cleared only after that check, so a failed read keeps it.
  auto doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_array()) {
    Debug::LogError(file.string() + ": expected a list of scene names");
    return false;
  }
  buildList.clear();
  for (auto& n : doc)
    if (n.is_string()) buildList.push_back(n);
  return true;
}

// There is one slot, so a later request in the same frame replaces the earlier one.
void Runtime::LoadScene(const std::string& nameOrPath) { pendingLoad_ = nameOrPath; }

void Runtime::LoadScene(int index) {
  if (index < 0 || index >= static_cast<int>(buildList.size())) {
    Debug::LogError("LoadScene: no scene at build index " + std::to_string(index));
    return;
  }
  pendingLoad_ = buildList[index];
}

namespace {
bool IsScenePath(const std::string& nameOrPath) {
  return nameOrPath.find('/') != std::string::npos || nameOrPath.ends_with(".json");
}
}  // namespace

fs::path SceneFileFor(const std::string& nameOrPath, const std::string& assetRoot) {
  return IsScenePath(nameOrPath) ? fs::path(nameOrPath) : fs::path(assetRoot) / "scenes" / (nameOrPath + ".json");
}

bool Runtime::LoadSceneNow(const std::string& nameOrPath, std::string* error) {
  // A name from the build list, or a path to a scene file (tests use those).
  const fs::path file = SceneFileFor(nameOrPath, assetRoot);
  // "levels/a.json" is opened as given and named "a"; plain "a" is opened as scenes/a.json under
  // the asset root.
  const std::string name = IsScenePath(nameOrPath) ? file.stem().string() : nameOrPath;
  // A caller that takes the error reports it itself; otherwise it is logged.
  auto fail = [&](const std::string& msg) {
    if (error) *error = msg;
    else Debug::LogError(msg);
    return false;
  };
  if (!fs::exists(file)) return fail("LoadScene: no scene \"" + nameOrPath + "\" (" + file.string() + ")");
  LoadedScene loaded = LoadSceneFile(file, fs::path(assetRoot) / "prefabs");
  if (!loaded.error.empty()) return fail(loaded.error);
  auto it = std::find(buildList.begin(), buildList.end(), name);
  int index = it == buildList.end() ? -1 : static_cast<int>(it - buildList.begin());
  // Reached only once the file has loaded without error, so each failure above leaves the current
  // scene in place.
  scene_.replaceWith(std::move(loaded.objects), name, index);
  ++sceneLoads;
  return true;
}

// Handlers in a step see deltaTime as the step length; the frame's own value is put back after the
// loop. With a 0.02 step, 0.05 accumulated runs two steps and leaves about 0.01 for the next
// frame.
void Runtime::fixedSteps() {
  TimeState& t = Time::State();
  float dt = t.fixedDeltaTime;
  float frameDelta = t.deltaTime;
  // A tiny tolerance keeps 50 steps in a second of 1/60 frames from drifting.
  while (accumulator_ >= dt - 1e-5f) {
    accumulator_ -= dt;
    t.fixedTime += dt;
    t.inFixedStep = true;
    t.deltaTime = dt;
    scene_.fixedUpdate();
    if (hooks.physicsStep) hooks.physicsStep();
    t.inFixedStep = false;
  }
  t.deltaTime = frameDelta;
}

void Runtime::Frame(float realDt) {
  TimeState& t = Time::State();
  t.frameCount++;
  t.unscaledDeltaTime = realDt;
  t.realtimeSinceStartup += realDt;
  Application::DeliverPause();
  if (Application::framesHeld()) {
    heldFrame();
    return;
  }
  // The cap applies before the scale: with a maximum of 0.1, a 0.5 s stall at timeScale 2 adds
  // 0.2, not 1.0, which limits the fixed steps a stall can cause.
  float scaled = std::min(realDt, t.maximumDeltaTime) * t.timeScale;
  t.deltaTime = scaled;
  t.time += scaled;
  accumulator_ += scaled;

  if (hooks.pollInput) hooks.pollInput();           // 1
  scene_.startPending();                            // 2
  fixedSteps();                                     // 3
  scene_.update();                                  // 4
  scheduler_.runDue();                              // 5
  scene_.lateUpdate();                              // 6
  if (hooks.animate) hooks.animate();
  if (hooks.render) hooks.render();                 // 7
  if (hooks.beginGUI) hooks.beginGUI();
  scene_.onGUI();
  if (hooks.endGUI) hooks.endGUI();
  scheduler_.runEndOfFrame();                       // 8
  if (!pendingLoad_.empty()) {
    // The slot is emptied before the load, so a LoadScene called from an Awake in the new scene
    // survives for the next frame.
    std::string next = std::move(pendingLoad_);
    pendingLoad_.clear();
    LoadSceneNow(next);  // a failed load logs and keeps the scene it had
  }
  scene_.processDestroyed();
  if (hooks.endFrame) hooks.endFrame();
  if (hooks.betweenFrames) hooks.betweenFrames();
}

// Away or behind a dialog: the game stands still on its last picture, while
// input and the screen-space UI (the dialog's buttons) go on.
void Runtime::heldFrame() {
  TimeState& t = Time::State();
  // Nothing is added to the accumulator, so the fixed steps have no backlog to catch up on after
  // the hold. frameCount and realtimeSinceStartup have already moved on in Frame.
  t.deltaTime = 0;
  if (hooks.pollInput) hooks.pollInput();
  if (hooks.render) hooks.render();
  if (hooks.beginGUI) hooks.beginGUI();
  if (hooks.endGUI) hooks.endGUI();
  scene_.processDestroyed();
  if (hooks.endFrame) hooks.endFrame();
  if (hooks.betweenFrames) hooks.betweenFrames();
}

void Runtime::Reset() { EngineContext::Get().Reset(); }

void Runtime::clearScene() {
  // The scene goes first because its OnDisable and OnDestroy handlers may still schedule calls or
  // ask for a load; the lines after it drop those too.
  scene_.clear();
  scheduler_.clear();
  pendingLoad_.clear();
  accumulator_ = 0;
}

GameObject* Find(const std::string& name) { return Runtime::Get().scene().Find(name); }
GameObject* FindWithTag(const std::string& tag) { return Runtime::Get().scene().FindWithTag(tag); }
std::vector<GameObject*> FindAllWithTag(const std::string& tag) { return Runtime::Get().scene().FindAllWithTag(tag); }
void FindAllWithTag(const std::string& tag, std::vector<GameObject*>& out) {
  Runtime::Get().scene().FindAllWithTag(tag, out);
}
GameObject* CreateObject(const std::string& name, Transform* parent) {
  return Runtime::Get().scene().CreateObject(name, parent);
}
void Destroy(GameObject* go) { Runtime::Get().scene().Destroy(go); }
void Destroy(Component* c) { Runtime::Get().scene().Destroy(c); }
void DontDestroyOnLoad(GameObject* go) { Runtime::Get().scene().DontDestroyOnLoad(go); }

namespace SceneManager {
// Only a request: ActiveSceneName keeps giving the old scene until the load near the end of the
// frame.
void LoadScene(const std::string& name) { Runtime::Get().LoadScene(name); }
void LoadScene(int buildIndex) { Runtime::Get().LoadScene(buildIndex); }
const std::string& ActiveSceneName() { return Runtime::Get().scene().name; }
int ActiveSceneIndex() { return Runtime::Get().scene().buildIndex; }
}  // namespace SceneManager

}  // namespace platform
