#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

class OtherDialoguesActive;
namespace platform {
class VirtualJoystick;
}

// The match's one paused state, applied every frame: the back key toggles it,
// and the HUD's pause button sets it too (its resume and the other panel
// buttons clear it), so neither mechanism undoes the other. While paused the
// game is frozen and silent and this object's overlay is on the screen.
class PauseController : public platform::Component {
 public:
  static inline bool isPaused = false;
  // Sound held off while the game runs: the end-of-half panels. The HUD's
  // buttons that turn the sound back on clear it.
  static inline bool isMuted = false;

  // Where this object (the pause overlay, a screen element) sits.
  static inline const platform::Vector3 kShown{0.5f, 0.48f, 30};
  static inline const platform::Vector3 kHidden{3, 3, 5};

  platform::Ref<OtherDialoguesActive> oda;  // on "Main Camera", taken on the first frame

  void Start() override;
  void Update() override;
  // Inverts the pause (no caller in the game).
  void pause();

 private:
  // What the paused state means for the whole game, applied at once.
  void Apply();
  platform::Ref<platform::VirtualJoystick> joystick_;
};
