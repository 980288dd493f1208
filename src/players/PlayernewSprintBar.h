#pragma once
#include "platform/core/Component.h"

// Shows the stamina player's sprint bar: the object's local z scale (which
// the player shrinks while sprinting) sets the width of its screen picture.
class PlayernewSprintBar final : public platform::Component {
 public:
  float fullWidth = 200;  // design units at a z scale of 1
  void LateUpdate() override;
};
