#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Scheduler.h"

namespace platform {

// Where the engine's modules join the frame. The app fills these; core
// never knows who is behind them. Each may be empty.
struct FrameHooks {
  std::function<void()> pollInput;     // 1
  std::function<void()> physicsStep;   // 3, after each round of FixedUpdate (contacts included)
  std::function<void()> animate;       // 6, after LateUpdate
  std::function<void()> render;        // 7, 3D and screen-space UI
  std::function<void()> beginGUI;      // 7, around the OnGUI pass
  std::function<void()> endGUI;
  std::function<void()> beforeEachGUI;  // before each component's OnGUI (the GUI's state resets)
  std::function<void()> endFrame;      // after everything, e.g. input's end-of-frame bookkeeping
  std::function<void()> betweenFrames;  // last, held frames too: platform callbacks reach the game here
};

// The one running game: scene, clocks, scheduler, build list, scene loads.
// It lives in the engine context (EngineContext.h).
class Runtime {
 public:
  static Runtime& Get();

  Scene& scene() { return scene_; }
  Scheduler& scheduler() { return scheduler_; }
  FrameHooks hooks;

  std::string assetRoot = "assets";
  std::vector<std::string> buildList;  // scene names by build index
  uint64_t sceneLoads = 0;             // scenes loaded so far: what was laid out for one is stale after the next
  bool loadBuildList();                // assets/scenes/build.json

  // Requests a load between frames (after this frame's end-of-frame step).
  void LoadScene(const std::string& nameOrPath);
  void LoadScene(int buildIndex);
  // Loads at once; false leaves the scene as it was, with the error in
  // `error` when given, else logged.
  bool LoadSceneNow(const std::string& nameOrPath, std::string* error = nullptr);
  bool hasPendingLoad() const { return !pendingLoad_.empty(); }

  // One whole frame of `realDt` seconds in the design's order.
  void Frame(float realDt);

  // Back to process defaults: the engine context's one reset (scene, module
  // states, clocks, class-wide flags, store).
  void Reset();
  // The scene's objects torn down (OnDisable, OnDestroy), sequences and
  // delayed calls dropped, no load pending.
  void clearScene();

 private:
  void fixedSteps();
  void heldFrame();
  // Declared first so it goes last: tearing the scene down stops sequences.
  Scheduler scheduler_;
  Scene scene_;
  std::string pendingLoad_;
  float accumulator_ = 0;
};

// Shorthands for game code.
GameObject* Find(const std::string& name);
GameObject* FindWithTag(const std::string& tag);
std::vector<GameObject*> FindAllWithTag(const std::string& tag);
void FindAllWithTag(const std::string& tag, std::vector<GameObject*>& out);  // into a kept list
template <class T>
T* FindObjectOfType() {
  return Runtime::Get().scene().FindObjectOfType<T>();
}
template <class T>
std::vector<T*> FindObjectsOfType() {
  return Runtime::Get().scene().FindObjectsOfType<T>();
}
GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
void Destroy(GameObject* go);
void Destroy(Component* c);
void DontDestroyOnLoad(GameObject* go);

namespace SceneManager {
void LoadScene(const std::string& name);
void LoadScene(int buildIndex);
const std::string& ActiveSceneName();
int ActiveSceneIndex();
}  // namespace SceneManager

}  // namespace platform
