/*
 * Switches components on and off, and forwards their timed work to the runtime's scheduler with
 * the component as its owner. Delayed calls go either by method name or by compiled function
 * pointer, through separate scheduler entry points. CallMethod looks names up in the component's
 * registered type, so without a type it finds nothing and returns false.
 */
#include "platform/core/Component.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"

namespace platform {

Component::~Component() = default;

const std::string& Component::typeName() const {
  static const std::string unnamed = "Component";
  return type_ ? type_->name : unnamed;
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Counted even when the checks below return early, since the scene skips its start pass while
  // this number stands.
  if (on) noteSwitchedOn();
  if (!gameObject_ || !awoken_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
  if (on && !enabledCalled_) {
    // Set before the handler runs: if OnEnable disables the component again, the nested call sees
    // true and runs OnDisable.
    enabledCalled_ = true;
    OnEnable();
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

void Component::StartSequence(Sequence sequence) {
  // A sequence on an inactive object would never run (the usual engine refuses it).
  if (!gameObject_ || !gameObject_->activeInHierarchy()) {
    Debug::LogError("StartSequence on inactive object \"" + (gameObject_ ? gameObject_->name : "") + "\"");
    return;
  }
  Runtime::Get().scheduler().startSequence(this, std::move(sequence));
}
void Component::StopAllSequences() { Runtime::Get().scheduler().stopSequences(this); }

void Component::Invoke(const std::string& method, float delay) {
  // A rate of -1 marks a single call; InvokeRepeating passes its interval here.
  Runtime::Get().scheduler().invoke(this, method, delay, -1);
}
void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
  Runtime::Get().scheduler().invoke(this, method, delay, rate);
}
void Component::CancelInvoke() { Runtime::Get().scheduler().cancelInvoke(this, nullptr); }
void Component::CancelInvoke(const std::string& method) { Runtime::Get().scheduler().cancelInvoke(this, &method); }
bool Component::IsInvoking(const std::string& method) const {
  return Runtime::Get().scheduler().isInvoking(this, method);
}

void Component::invokeCall(DelayedCall call, float delay, float rate) {
  Runtime::Get().scheduler().invokeCall(this, call, delay, rate);
}
void Component::cancelCall(DelayedCall call) { Runtime::Get().scheduler().cancelCall(this, call); }
bool Component::isInvokingCall(DelayedCall call) const { return Runtime::Get().scheduler().isInvokingCall(this, call); }

bool Component::CallMethod(const std::string& method, const std::string* argument) {
  if (!type_) return false;
  auto it = type_->methods.find(method);
  if (it == type_->methods.end()) return false;
  // An argument for a method with no string form is dropped and the plain form called, which still
  // returns true.
  if (argument && it->second.callWithString)
    it->second.callWithString(*this, *argument);
  else
    it->second.call(*this);
  return true;
}

}  // namespace platform
