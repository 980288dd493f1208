#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

// Shows whatever picture another image shows: one team's flag or shirt on
// two panels, with one place that sets it.
class MirrorImage : public platform::Component {
 public:
  platform::Ref<platform::GameObject> source;
  void LateUpdate() override;
};
