#pragma once
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;
struct ComponentType;
class Component;

// A delayed call of a method known when compiled (`Invoke<&T::Method>`).
using DelayedCall = void (*)(Component&);
template <class M>
struct MethodClass;
template <class C>
struct MethodClass<void (C::*)()> {
  using type = C;
};
template <auto Method>
void CallMethodOf(Component& c);

// The per-frame handlers a class overrides; the scene calls each one only on
// the components that have it.
enum Hook : uint8_t {
  kHookFixedUpdate = 1 << 0,
  kHookUpdate = 1 << 1,
  kHookLateUpdate = 1 << 2,
  kHookOnGUI = 1 << 3,
  kHookOnApplicationPause = 1 << 4,
  kAllHooks = 0x1F,
};

// Base of every behaviour. Handlers are virtuals the engine calls in the
// frame order of the design; a component overrides only what it needs.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const { return transform_; }  // asked all the time: kept, not looked up
  const std::string& typeName() const;
  const ComponentType* type() const { return type_; }

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  inline bool isActiveAndEnabled() const;  // asked before every handler call; defined with GameObject

  // How many switches so far may have let a waiting component start (one
  // enabled, an object made active or awoken). The scene skips its start
  // pass while the number stands.
  static unsigned switchedOn() { return switchedOn_; }
  static void noteSwitchedOn() { ++switchedOn_; }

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
  // The same for a method of the class itself, checked by the compiler:
  // `Invoke<&Goal::Reset>(1.2f)`. Names are for what scenes and buttons call.
  template <auto Method>
  void Invoke(float delay) {
    invokeCall(&CallMethodOf<Method>, delay, -1);
  }
  template <auto Method>
  void InvokeRepeating(float delay, float rate) {
    invokeCall(&CallMethodOf<Method>, delay, rate);
  }
  template <auto Method>
  void CancelInvoke() {
    cancelCall(&CallMethodOf<Method>);
  }
  template <auto Method>
  bool IsInvoking() const {
    return isInvokingCall(&CallMethodOf<Method>);
  }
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
  // On the object of the camera that draws: just before it draws the scene
  // and just after (windowed runs only; nothing draws headless).
  virtual void OnPreRender() {}
  virtual void OnPostRender() {}

 private:
  void invokeCall(DelayedCall call, float delay, float rate);
  void cancelCall(DelayedCall call);
  bool isInvokingCall(DelayedCall call) const;

  friend class GameObject;
  friend class Scene;
  GameObject* gameObject_ = nullptr;
  Transform* transform_ = nullptr;  // its object's, which never changes
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
  uint8_t hooks_ = kAllHooks;  // unknown classes get every handler called
  static inline unsigned switchedOn_ = 0;
};

// The component as a T, or null. A final class needs only a type compare.
template <class T>
T* As(Component* c) {
  if constexpr (std::is_final_v<T>)
    return &typeid(*c) == &typeid(T) ? static_cast<T*>(c) : nullptr;  // one program: one type_info a class
  else
    return dynamic_cast<T*>(c);
}

template <auto Method>
void CallMethodOf(Component& c) {
  using C = typename MethodClass<decltype(Method)>::type;
  if (auto* owner = dynamic_cast<C*>(&c)) (owner->*Method)();
}

// Which handlers T overrides, read off the types of its members: a member
// T does not declare still has Component's type. Overrides must be public.
template <class T>
constexpr uint8_t HooksOf() {
  uint8_t m = 0;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) m |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) m |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) m |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::OnGUI), void (Component::*)()>) m |= kHookOnGUI;
  if constexpr (!std::is_same_v<decltype(&T::OnApplicationPause), void (Component::*)(bool)>)
    m |= kHookOnApplicationPause;
  return m;
}

}  // namespace platform
