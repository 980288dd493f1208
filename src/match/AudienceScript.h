#pragma once
#include <string>

#include "platform/core/Component.h"

// Keeps a crowd section moving: whenever its clip ends, another one of the
// six crowd clips is picked at random.
class AudienceScript : public platform::Component {
 public:
  static constexpr const char* kClips[] = {"idle", "applause", "applause2", "celebration", "celebration2", "celebration3"};

  std::string currentAnimation = "idle";

  void Update() override;
};
