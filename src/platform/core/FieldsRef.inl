#pragma once
// Reference codecs need the full GameObject; kept apart to break the include cycle.
#include "platform/core/GameObject.h"

namespace platform {

template <class T>
nlohmann::json FieldCodec<Ref<T>>::write(const Ref<T>& v) {
  T* p = v.get();
  if (!p) return nullptr;
  if constexpr (std::is_same_v<T, GameObject>) {
    return p->name;
  } else {
    return p->gameObject()->name;
  }
}

template <class T>
template <class U>
Component* FieldCodec<Ref<T>>::GetAs(GameObject* o) {
  if constexpr (std::is_same_v<U, Transform>) return o->transform();
  else return o->template GetComponent<U>();
}

}  // namespace platform
