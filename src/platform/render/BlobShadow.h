#pragma once
// A soft dark disc on the ground under the object (players, the ball),
// fading as the object rises. All of them are drawn in one call.
#include "platform/core/Component.h"

namespace platform {

class BlobShadow final : public Component {
 public:
  float radius = 0.5f;     // metres, at the ground
  float strength = 0.55f;  // darkness at the centre, 0..1
  float ground = 0;        // height of the ground under the object
  float fadeHeight = 4;    // gone when the object is this high above the ground
};

}  // namespace platform
