#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
}

// Watches the two end-of-half dialogues of the scene (on "Main Camera"). A
// dialogue that was never set, or whose object is gone, counts as another
// dialogue in the way: the back-key pause and the menus' Pause stay off.
class OtherDialoguesActive : public platform::Component {
 public:
  platform::Ref<platform::GameObject> matchCompleted;  // the full-time dialogue
  platform::Ref<platform::GameObject> halfCompleted;   // the half-time dialogue
  bool isOtherDialogueActive = false;

  // From the first frame on, so a pause asked for in that frame already sees it.
  void Start() override { Update(); }
  void Update() override;
};
