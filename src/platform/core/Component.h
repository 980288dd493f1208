#pragma once
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ComponentType;

// Base of every behaviour. Handlers are virtuals the engine calls in the
// frame order of the design; a component overrides only what it needs.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  const std::string& typeName() const;
  const ComponentType* type() const { return type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;

  template <class T>
  T* GetComponent() const;

  // Timed sequences and delayed calls owned by this component.
  void StartSequence(Sequence sequence);
  void StopAllSequences();
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking(const std::string& method) const;
  // Calls a method registered by name (with an optional string argument);
  // false when this class registers no such method.
  bool CallMethod(const std::string& method, const std::string* argument = nullptr);

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnGUI() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnMouseDown() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseUpAsButton() {}
  virtual void OnPointerExit() {}
  virtual void OnApplicationPause(bool) {}

 private:
  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
};

}  // namespace platform
