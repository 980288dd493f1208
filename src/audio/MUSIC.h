#pragma once
#include "platform/core/Component.h"

// Keeps one music object alive across scene loads: the first one stays, any
// later copy removes its own object.
class MUSIC : public platform::Component {
 public:
  void Start() override;
  // The copy that stays, or null before one has started.
  static MUSIC* Live() { return au.get(); }

 private:
  static inline platform::Ref<MUSIC> au;  // reads as none once its object is gone
};
