#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

// A marker that keeps over a chosen player on the ground plane, at its own height.
class getplayer final : public platform::Component {
 public:
  platform::Ref<platform::Transform> player;
  void Update() override;
};
