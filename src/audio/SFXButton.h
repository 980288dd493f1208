#pragma once
#include "platform/core/Component.h"
#include "platform/core/Fields.h"

// The effects switch's toggle: its image shows the switch, a click flips it.
// Without the sound service (a scene started on its own) it stays idle.
class SFXButton : public platform::Component {
 public:
  platform::TextureRef onTexture;
  platform::TextureRef offTexture;

  void Toggle();

  void Update() override;
  void OnMouseUpAsButton() override { Toggle(); }
};
