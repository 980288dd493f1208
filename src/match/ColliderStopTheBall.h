#pragma once
#include "platform/core/Component.h"

// On an obstacle that kills the ball's motion on contact.
class ColliderStopTheBall : public platform::Component {
 public:
  void OnCollisionEnter(const platform::Collision& collision) override;
};
