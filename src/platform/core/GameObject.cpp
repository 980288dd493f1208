#include "platform/core/GameObject.h"

#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(std::string n) : name(std::move(n)) {
  auto t = std::make_unique<Transform>();
  transform_ = t.get();
  transform_->hooks_ = HooksOf<Transform>();  // none: it is never called per frame
  attach(std::move(t));
}

GameObject::~GameObject() {
  for (auto& c : components_) c->markDead();
  // Leave the parent's list; children are owned by the scene, not by us.
  if (transform_ && transform_->parent_) {
    auto& siblings = transform_->parent_->children_;
    std::erase(siblings, transform_);
  }
  for (Transform* child : transform_->children_) {
    child->parent_ = nullptr;
    child->touch();  // now a root where it was: its world pose is its local one
    child->reparented();
    child->gameObject()->refreshActiveTree();
  }
}

void GameObject::refreshActiveTree() {
  const Transform* up = transform_->parent();
  const bool was = activeInHierarchy_;
  activeInHierarchy_ = activeSelf_ && (!up || up->gameObject()->activeInHierarchy_);
  if (activeInHierarchy_ && !was) Component::noteSwitchedOn();
  for (Transform* c : transform_->children()) c->gameObject()->refreshActiveTree();
}

Component* GameObject::attach(std::unique_ptr<Component> c, const ComponentType* type) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->transform_ = transform_;
  raw->type_ = type ? type : ComponentRegistry::Get().findByTypeId(typeid(*raw).name());
  if (raw->type_) raw->hooks_ = raw->type_->hooks;  // else what AddComponent found, or every handler
  components_.push_back(std::move(c));
  if (scene_) scene_->componentsChanged();
  // Added at run time to a live, active object: it awakes now, as in the usual engine.
  if (scene_ && scene_->live() && activeInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
    if (raw->enabled_ && !raw->destroyed_ && activeInHierarchy()) {
      raw->enabledCalled_ = true;
      raw->OnEnable();
    }
  }
  return raw;
}

namespace {
// An object under a switched one and whether it was active before. Every
// SetActive in progress keeps its part of one list (a callback may switch
// others), so switching allocates nothing once the list has grown.
struct Switched {
  GameObject* go;
  bool wasActive;
};
std::vector<Switched>& SwitchList() {
  static std::vector<Switched> list;
  return list;
}
void Collect(Transform* t, std::vector<Switched>& out) {
  out.push_back({t->gameObject(), t->gameObject()->activeInHierarchy()});
  for (Transform* c : t->children()) Collect(c, out);
}
}  // namespace

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  std::vector<Switched>& list = SwitchList();
  const size_t from = list.size();
  Collect(transform_, list);
  const size_t to = list.size();
  activeSelf_ = active;
  refreshActiveTree();
  for (size_t i = from; i < to; ++i) {
    const Switched s = list[i];  // by value: a nested switch may grow the list
    if (s.go->activeInHierarchy() != s.wasActive) s.go->setActiveInternal(s.wasActive);
  }
  list.resize(from);
}

void GameObject::setActiveInternal(bool wasActive) {
  if (!scene_ || !scene_->live()) return;
  if (!wasActive) {
    scene_->awakeObject(this);
    return;
  }
  Runtime::Get().scheduler().stopSequencesUnder(this);
  for (auto& c : components_)
    if (c->enabledCalled_ && !c->destroyed_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
}

}  // namespace platform
