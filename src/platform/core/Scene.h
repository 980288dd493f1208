#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

// The loaded scene: its own objects in scene-file order, then the objects
// kept across loads. Every per-frame dispatch walks them in that order.
class Scene {
 public:
  Scene();
  ~Scene();

  std::string name;
  int buildIndex = -1;

  // A new object at the end of the scene; it awakes at once when the scene is live.
  GameObject* CreateObject(const std::string& name, Transform* parent = nullptr);
  void Destroy(GameObject* go);
  void Destroy(Component* c);
  void DontDestroyOnLoad(GameObject* go);
  bool isKept(const GameObject* go) const;

  const std::vector<GameObject*>& objects();  // scene order, then kept ones

  GameObject* Find(const std::string& name);
  GameObject* FindWithTag(const std::string& tag);
  std::vector<GameObject*> FindAllWithTag(const std::string& tag);
  std::vector<GameObject*> FindAllNamed(const std::string& name);
  template <class T>
  T* FindObjectOfType() {
    for (GameObject* go : objects())
      if (go->activeInHierarchy())
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    for (GameObject* go : objects())
      if (go->activeInHierarchy())
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    return out;
  }

  // Frame steps.
  void startPending();
  void fixedUpdate();
  void update();
  void lateUpdate();
  void onGUI();
  void applicationPause(bool paused);
  void processDestroyed();
  // Calls fn for every enabled component of every active object, starting
  // a component first if it has not started.
  void forEachLive(const std::function<void(Component&)>& fn);

  // Replaces the scene's own objects with `incoming` (kept ones stay), then
  // awakes the new ones in order.
  void replaceWith(std::vector<std::unique_ptr<GameObject>> incoming, std::string sceneName, int index);
  void clear();  // everything, kept objects too

  // Lifecycle plumbing used by GameObject and Component.
  bool live() const { return live_; }
  void awakeObject(GameObject* go);
  static void EnsureStarted(Component& c);

 private:
  void destroyNow(GameObject* go);
  void unloadOwn();
  void followRoots();
  std::vector<std::unique_ptr<GameObject>> own_;
  std::vector<std::unique_ptr<GameObject>> kept_;
  std::vector<GameObject*> order_;
  bool orderDirty_ = true;
  bool live_ = true;
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingDestroyComponents_;
};

}  // namespace platform
