#pragma once
#include <memory>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform* transform() { return transform_; }
  const Transform* transform() const { return transform_; }
  Scene* scene() const { return scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_ && !destroyed_; }
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }  // a literal builds no string

  // Components in the order they were added; the transform is first.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  template <class T>
  T* GetComponent() const {
    // Most look-ups name the exact class: a type compare is far cheaper than a
    // cast. The game is one program, so one class has one type_info: its
    // address tells, with no name compare on every miss.
    for (auto& c : components_) {
      const Component& component = *c;
      if (!component.destroyed_ && &typeid(component) == &typeid(T)) return static_cast<T*>(c.get());
    }
    if constexpr (std::is_final_v<T>) return nullptr;  // nothing derives from it
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = As<T>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInChildren() const;

  // Adds a component; on an active object in a running scene it awakes at once.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    raw->hooks_ = HooksOf<T>();
    attach(std::move(c));
    return raw;
  }
  Component* attach(std::unique_ptr<Component> c, const ComponentType* type = nullptr);

 private:
  friend class Scene;
  friend class Transform;
  friend void MarkDestroyedTree(GameObject*, std::vector<GameObject*>&);
  void setActiveInternal(bool wasActive);
  // Asked every handler call, so kept up to date instead of walked up each time.
  void refreshActiveTree();
  Transform* transform_ = nullptr;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;  // this and every ancestor active
  bool destroyed_ = false;
  std::vector<std::unique_ptr<Component>> components_;
};

// Inline: physics, the GUI and the passes ask it for every component, every frame.
inline bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren() const {
  if (auto* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (auto* t = child->gameObject()->GetComponentInChildren<T>()) return t;
  return nullptr;
}

}  // namespace platform
