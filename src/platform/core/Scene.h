#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform {

// The loaded scene: its own objects in scene-file order, then the objects
// kept across loads. Every per-frame dispatch walks them in that order.
// What a frame walks is cached and rebuilt only when objects or components
// come or go: the components in order, those with each handler, those not
// yet started, and the components of each type asked for.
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
  // The same into a list the caller keeps, so a per-frame look-up allocates nothing.
  void FindAllWithTag(const std::string& tag, std::vector<GameObject*>& out);
  std::vector<GameObject*> FindAllNamed(const std::string& name);
  // Components of type T (or derived) on active objects, disabled ones too,
  // in scene order.
  template <class T>
  T* FindObjectOfType() {
    for (const Typed& e : typed(typeid(T), [](Component* c) -> void* { return As<T>(c); }))
      if (!e.owner->destroyed_ && e.owner->gameObject()->activeInHierarchy()) return static_cast<T*>(e.item);
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() {
    std::vector<T*> out;
    FindObjectsOfType(out);
    return out;
  }
  // The same into a list the caller keeps (a per-frame walk allocates nothing).
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out) {
    out.clear();
    for (const Typed& e : typed(typeid(T), [](Component* c) -> void* { return As<T>(c); }))
      if (!e.owner->destroyed_ && e.owner->gameObject()->activeInHierarchy()) out.push_back(static_cast<T*>(e.item));
  }

  // Frame steps.
  void startPending();
  void fixedUpdate();
  void update();
  void lateUpdate();
  void onGUI();
  void applicationPause(bool paused);
  void processDestroyed();
  // The object's place in objects(), or -1.
  long indexOf(const GameObject* go);
  // A component was added to one of the scene's objects.
  void componentsChanged() { orderDirty_ = true; }

  // Replaces the scene's own objects with `incoming` (kept ones stay), then
  // awakes the new ones in order.
  void replaceWith(std::vector<std::unique_ptr<GameObject>> incoming, std::string sceneName, int index);
  void clear();  // everything, kept objects too

  // Lifecycle plumbing used by GameObject and Component.
  bool live() const { return live_; }
  void awakeObject(GameObject* go);
  static void EnsureStarted(Component& c);

 private:
  struct Typed {
    Component* owner;
    void* item;  // the component as the type asked for
  };
  const std::vector<Typed>& typed(const std::type_info& type, void* (*cast)(Component*));
  void rebuildCaches();
  // A pass walks a copy of its list, as handlers may add or remove
  // components; the copies are kept, one for each depth of nested passes,
  // so a frame's passes allocate nothing.
  struct Snapshot {
    Snapshot(Scene& s, const std::vector<Component*>& from);
    ~Snapshot();
    Scene& scene;
    std::span<Component* const> list;
  };
  std::deque<std::vector<Component*>> snapshots_;  // a deque: a nested pass's push keeps the outer ones in place
  size_t depth_ = 0;
  template <class Call>
  void dispatch(Hook hook, const Call& call);
  static bool ActiveAndEnabled(const Component& c);
  void destroyNow(GameObject* go);
  void unloadOwn();
  void followRoots();
  std::vector<std::unique_ptr<GameObject>> own_;
  std::vector<std::unique_ptr<GameObject>> kept_;
  std::vector<GameObject*> order_;
  bool orderDirty_ = true;
  bool cachesDirty_ = true;
  std::vector<Component*> components_;  // every component, scene order
  std::vector<Component*> withHook_[5];   // by bit of Hook
  std::vector<Component*> unstarted_;
  bool unstartedChanged_ = true;  // rebuilt since startPending last looked
  unsigned startsCheckedAt_ = 0;  // Component::switchedOn() when it last looked
  // By the type_info's address: one program has one per class (GetComponent
  // relies on it too), and a type_index would hash the class's name on every ask.
  std::unordered_map<const std::type_info*, std::vector<Typed>> byType_;
  // Every object of each tag, active or not, in scene order. Tags are set
  // before an object joins the scene; the index is rebuilt when objects come or go.
  std::unordered_map<std::string, std::vector<GameObject*>> byTag_;
  const std::vector<GameObject*>& tagged(const std::string& tag);
  // The lists of the last tags asked for, until the index is next rebuilt: a
  // frame asks for the same few tags many times, and comparing a name costs
  // less than hashing it. Once all are in use the oldest makes room.
  struct TagMemo {
    std::string tag;
    const std::vector<GameObject*>* list = nullptr;
  };
  static constexpr size_t kTagMemos = 16;
  TagMemo tagMemo_[kTagMemos];
  size_t tagMemos_ = 0;     // entries in use (none once the index is rebuilt)
  size_t tagMemoNext_ = 0;  // the oldest, when all are in use
  std::unordered_map<const GameObject*, long> index_;
  bool live_ = true;
  unsigned unloads_ = 0;  // a pass stops when a handler unloaded the scene under it
  std::vector<GameObject*> pendingDestroy_;
  std::vector<Component*> pendingDestroyComponents_;
};

}  // namespace platform
