#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animation;
class AnimationState;
}  // namespace platform

// Keeps a crowd section moving: whenever its clip ends, another one of the
// six crowd clips is picked at random.
class AudienceScript : public platform::Component {
 public:
  static constexpr const char* kClips[] = {"idle", "applause", "applause2", "celebration", "celebration2", "celebration3"};

  std::string currentAnimation = "idle";

  void Update() override;

 private:
  bool Playing(platform::Animation& anim);  // currentAnimation's clip
  // currentAnimation's state, found once: it is asked after every frame.
  // Looked up again when the name, the component or its clips change.
  platform::Ref<platform::Animation> knownAnim_;
  unsigned knownVersion_ = 0;
  platform::AnimationState* known_ = nullptr;
};
