#include "platform/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/Runtime.h"
#include "platform/core/SameBytes.h"

namespace platform {

Scene::Scene() = default;
Scene::~Scene() { clear(); }

GameObject* Scene::CreateObject(const std::string& n, Transform* parent) {
  auto go = std::make_unique<GameObject>(n);
  GameObject* raw = go.get();
  raw->scene_ = this;
  raw->transform()->setParent(parent, false);
  own_.push_back(std::move(go));
  orderDirty_ = true;
  if (live_ && raw->activeInHierarchy()) awakeObject(raw);
  return raw;
}

void Scene::awakeObject(GameObject* go) {
  Component::noteSwitchedOn();  // what it awakes may start
  // Awake every component once (disabled ones too), then OnEnable the enabled.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->awoken_ || c->destroyed_) continue;
    c->awoken_ = true;
    c->Awake();
    if (!go->activeInHierarchy()) return;  // Awake may switch its own object off
  }
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->enabled_ && !c->enabledCalled_ && !c->destroyed_ && go->activeInHierarchy()) {
      c->enabledCalled_ = true;
      c->OnEnable();
    }
  }
}

void MarkDestroyedTree(GameObject* go, std::vector<GameObject*>& out) {
  if (go->destroyed_) return;
  out.push_back(go);
  for (Transform* c : go->transform()->children()) MarkDestroyedTree(c->gameObject(), out);
}

void Scene::Destroy(GameObject* go) {
  if (!go) return;
  std::vector<GameObject*> marked;
  MarkDestroyedTree(go, marked);
  for (GameObject* g : marked) pendingDestroy_.push_back(g);
}

void Scene::Destroy(Component* c) {
  if (!c || c->destroyed_ || c == c->gameObject()->transform()) return;
  pendingDestroyComponents_.push_back(c);
}

void Scene::DontDestroyOnLoad(GameObject* go) {
  if (!go) return;
  // Only a root can be kept; a child is kept with its root.
  while (go->transform()->parent()) go = go->transform()->parent()->gameObject();
  std::vector<GameObject*> subtree;
  MarkDestroyedTree(go, subtree);  // only collects: nothing is marked yet
  for (GameObject* g : subtree) {
    auto it = std::find_if(own_.begin(), own_.end(), [g](auto& p) { return p.get() == g; });
    if (it == own_.end()) continue;
    kept_.push_back(std::move(*it));
    own_.erase(it);
  }
  orderDirty_ = true;
}

bool Scene::isKept(const GameObject* go) const {
  return std::any_of(kept_.begin(), kept_.end(), [go](auto& p) { return p.get() == go; });
}

const std::vector<GameObject*>& Scene::objects() {
  if (orderDirty_) {
    order_.clear();
    for (auto& g : own_) order_.push_back(g.get());
    for (auto& g : kept_) order_.push_back(g.get());
    orderDirty_ = false;
    cachesDirty_ = true;
  }
  return order_;
}

void Scene::rebuildCaches() {
  const std::vector<GameObject*>& objs = objects();
  if (!cachesDirty_) return;
  cachesDirty_ = false;
  components_.clear();
  for (auto& list : withHook_) list.clear();
  unstarted_.clear();
  byType_.clear();
  for (auto& [tag, list] : byTag_) list.clear();  // the lists keep their room
  tagMemos_ = 0;  // a tag missing before may have a list now
  index_.clear();
  for (GameObject* go : objs) {
    index_.emplace(go, static_cast<long>(index_.size()));
    byTag_[go->tag].push_back(go);
    for (auto& c : go->components_) {
      if (c->destroyed_) continue;
      components_.push_back(c.get());
      for (int bit = 0; bit < 5; ++bit)
        if (c->hooks_ & (1 << bit)) withHook_[bit].push_back(c.get());
      if (!c->started_) unstarted_.push_back(c.get());
    }
  }
  unstartedChanged_ = true;
}

long Scene::indexOf(const GameObject* go) {
  rebuildCaches();
  auto it = index_.find(go);
  return it == index_.end() ? -1 : it->second;
}

const std::vector<Scene::Typed>& Scene::typed(const std::type_info& type, void* (*cast)(Component*)) {
  rebuildCaches();
  auto [it, fresh] = byType_.try_emplace(&type);
  if (fresh)
    for (Component* c : components_)
      if (void* item = cast(c)) it->second.push_back({c, item});
  return it->second;
}

GameObject* Scene::Find(const std::string& n) {
  for (GameObject* go : objects())
    if (go->name == n && go->activeInHierarchy()) return go;
  return nullptr;
}
const std::vector<GameObject*>& Scene::tagged(const std::string& t) {
  static const std::vector<GameObject*> kNone;
  rebuildCaches();
  for (size_t i = 0; i < tagMemos_; ++i)
    if (SameText(tagMemo_[i].tag, t)) return *tagMemo_[i].list;
  auto it = byTag_.find(t);
  const std::vector<GameObject*>* list = it == byTag_.end() ? &kNone : &it->second;  // map nodes stay put
  size_t slot;
  if (tagMemos_ < kTagMemos) {
    slot = tagMemos_++;
  } else {  // all in use: the oldest makes room
    slot = tagMemoNext_;
    tagMemoNext_ = (tagMemoNext_ + 1) % kTagMemos;
  }
  TagMemo& m = tagMemo_[slot];
  m.tag = t;  // the slot's string keeps its room
  m.list = list;
  return *list;
}

// The tag is compared again: an object retagged since the index was built
// is not taken for its old tag.
GameObject* Scene::FindWithTag(const std::string& t) {
  for (GameObject* go : tagged(t))
    if (SameText(go->tag, t) && go->activeInHierarchy()) return go;
  return nullptr;
}
void Scene::FindAllWithTag(const std::string& t, std::vector<GameObject*>& out) {
  out.clear();
  for (GameObject* go : tagged(t))
    if (SameText(go->tag, t) && go->activeInHierarchy()) out.push_back(go);
}
std::vector<GameObject*> Scene::FindAllWithTag(const std::string& t) {
  std::vector<GameObject*> out;
  FindAllWithTag(t, out);
  return out;
}
std::vector<GameObject*> Scene::FindAllNamed(const std::string& n) {
  std::vector<GameObject*> out;
  for (GameObject* go : objects())
    if (go->name == n && go->activeInHierarchy()) out.push_back(go);
  return out;
}

void Scene::EnsureStarted(Component& c) {
  if (c.started_) return;
  c.started_ = true;
  c.Start();
}

// Only the components that override the handler; one made during the pass
// waits for the next. Destruction is deferred, so the copy stays valid.
Scene::Snapshot::Snapshot(Scene& s, const std::vector<Component*>& from) : scene(s) {
  if (scene.depth_ == scene.snapshots_.size()) scene.snapshots_.emplace_back();
  scene.snapshots_[scene.depth_].assign(from.begin(), from.end());
  list = scene.snapshots_[scene.depth_++];
}
Scene::Snapshot::~Snapshot() { --scene.depth_; }

// isActiveAndEnabled, inlined: it is asked twice for every call of a pass.
inline bool Scene::ActiveAndEnabled(const Component& c) {
  return c.enabled_ && !c.destroyed_ && c.gameObject_ && c.gameObject_->activeInHierarchy();
}

template <class Call>
void Scene::dispatch(Hook hook, const Call& call) {
  rebuildCaches();
  int bit = 0;
  while (!(hook & (1 << bit))) ++bit;
  Snapshot snap(*this, withHook_[bit]);
  const unsigned unloads = unloads_;
  for (Component* c : snap.list) {
    if (c->destroyed_ || !c->awoken_ || !ActiveAndEnabled(*c)) continue;
    if (!c->started_) {  // its Start may switch it off or load a scene
      EnsureStarted(*c);
      if (unloads != unloads_) return;
      if (!ActiveAndEnabled(*c)) continue;
    }
    call(*c);
    if (unloads != unloads_) return;
  }
}

// Most frames nothing can start: the components left unstarted are on
// inactive objects or disabled, and stay so until something is switched on
// or the lists change.
void Scene::startPending() {
  rebuildCaches();
  const unsigned switches = Component::switchedOn();
  if (!unstartedChanged_ && switches == startsCheckedAt_) return;
  // Set before the pass: what its Starts switch on or add is looked at next time.
  unstartedChanged_ = false;
  startsCheckedAt_ = switches;
  Snapshot snap(*this, unstarted_);
  const unsigned unloads = unloads_;
  for (Component* c : snap.list) {
    if (!c->destroyed_ && c->awoken_ && !c->started_ && c->isActiveAndEnabled()) EnsureStarted(*c);
    if (unloads != unloads_) return;
  }
  if (!orderDirty_ && !cachesDirty_) std::erase_if(unstarted_, [](Component* c) { return c->started_; });
}
void Scene::fixedUpdate() {
  dispatch(kHookFixedUpdate, [](Component& c) { c.FixedUpdate(); });
}
void Scene::update() {
  dispatch(kHookUpdate, [](Component& c) { c.Update(); });
}
void Scene::lateUpdate() {
  dispatch(kHookLateUpdate, [](Component& c) { c.LateUpdate(); });
}
void Scene::onGUI() {
  const auto& before = Runtime::Get().hooks.beforeEachGUI;
  dispatch(kHookOnGUI, [&before](Component& c) {
    if (before) before();
    c.OnGUI();
  });
}
void Scene::applicationPause(bool paused) {
  dispatch(kHookOnApplicationPause, [paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::destroyNow(GameObject* go) {
  bool active = go->activeInHierarchy();
  go->destroyed_ = true;
  Scheduler& sched = Runtime::Get().scheduler();
  for (auto& c : go->components_) {
    sched.forget(c.get());  // frames go before their component
    if (active && c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  for (auto& c : go->components_)
    if (c->awoken_ && !c->destroyed_) {
      c->destroyed_ = true;
      c->OnDestroy();
    }
  for (auto& c : go->components_) c->markDead();
  go->markDead();
}

void Scene::processDestroyed() {
  // OnDisable and OnDestroy may ask for more: loop until nothing is pending.
  while (!pendingDestroyComponents_.empty() || !pendingDestroy_.empty()) {
    // Each once: a component asked for twice is freed on the first.
    std::vector<Component*> comps;
    std::unordered_set<const Component*> seenComps;
    for (Component* c : pendingDestroyComponents_)
      if (seenComps.insert(c).second) comps.push_back(c);
    pendingDestroyComponents_.clear();
    for (Component* c : comps) {
      if (c->destroyed_) continue;
      GameObject* go = c->gameObject();
      Runtime::Get().scheduler().forget(c);
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        c->OnDisable();
      }
      c->destroyed_ = true;
      if (c->awoken_) c->OnDestroy();
      c->markDead();
      auto& objs = go->components_;
      objs.erase(std::remove_if(objs.begin(), objs.end(), [c](auto& p) { return p.get() == c; }), objs.end());
      orderDirty_ = true;
    }
    if (pendingDestroy_.empty()) continue;

    // Whole subtrees as they are now (children made since the request too), each once.
    std::vector<GameObject*> list;
    for (GameObject* go : pendingDestroy_) MarkDestroyedTree(go, list);
    pendingDestroy_.clear();
    std::unordered_set<const GameObject*> gone;
    std::erase_if(list, [&gone](GameObject* g) { return !gone.insert(g).second; });
    for (GameObject* go : list)
      if (!go->destroyed_) destroyNow(go);
    // Requests made meanwhile for what this pass takes would point at freed
    // objects on the next: drop them while the pointers are still good.
    std::erase_if(pendingDestroy_, [&gone](GameObject* g) { return gone.count(g) > 0; });
    std::erase_if(pendingDestroyComponents_, [&gone](Component* c) { return gone.count(c->gameObject()) > 0; });
    // Children before parents, so parents' child lists stay valid.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      GameObject* go = *it;
      auto drop = [go](std::vector<std::unique_ptr<GameObject>>& v) {
        v.erase(std::remove_if(v.begin(), v.end(), [go](auto& p) { return p.get() == go; }), v.end());
      };
      drop(own_);
      drop(kept_);
    }
    orderDirty_ = true;
  }
}

static GameObject* RootOf(GameObject* go) {
  Transform* t = go->transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

void Scene::followRoots() {
  // An object goes with its root: one made under a kept object or moved there
  // is kept, and a kept object moved under one of the scene's goes with it.
  auto moveWhere = [this](std::vector<std::unique_ptr<GameObject>>& from, std::vector<std::unique_ptr<GameObject>>& to,
                          bool rootKept) {
    for (auto it = from.begin(); it != from.end();) {
      if (isKept(RootOf(it->get())) == rootKept) {
        to.push_back(std::move(*it));
        it = from.erase(it);
      } else {
        ++it;
      }
    }
  };
  moveWhere(kept_, own_, false);
  moveWhere(own_, kept_, true);
  orderDirty_ = true;
}

void Scene::unloadOwn() {
  ++unloads_;
  followRoots();
  std::vector<GameObject*> doomed;
  for (auto& g : own_) doomed.push_back(g.get());
  for (GameObject* go : doomed)
    if (!go->destroyed_) destroyNow(go);
  std::erase_if(pendingDestroy_, [this](GameObject* g) { return !isKept(g); });
  std::erase_if(pendingDestroyComponents_, [this](Component* c) { return !isKept(c->gameObject()); });
  while (!own_.empty()) own_.pop_back();  // children (later) before parents
  orderDirty_ = true;
}

void Scene::replaceWith(std::vector<std::unique_ptr<GameObject>> incoming, std::string sceneName, int index) {
  unloadOwn();
  name = std::move(sceneName);
  buildIndex = index;
  live_ = false;
  for (auto& g : incoming) {
    g->scene_ = this;
    own_.push_back(std::move(g));
  }
  orderDirty_ = true;
  live_ = true;
  std::vector<GameObject*> fresh;
  for (auto& g : own_) fresh.push_back(g.get());
  for (GameObject* go : fresh)
    if (!go->destroyed_ && go->activeInHierarchy()) awakeObject(go);
}

void Scene::clear() {
  unloadOwn();
  std::vector<GameObject*> doomed;
  for (auto& g : kept_) doomed.push_back(g.get());
  for (GameObject* go : doomed)
    if (!go->destroyed_) destroyNow(go);
  while (!kept_.empty()) kept_.pop_back();
  pendingDestroy_.clear();
  pendingDestroyComponents_.clear();
  name.clear();
  buildIndex = -1;
  orderDirty_ = true;
}

}  // namespace platform
