#pragma once
#include "content/ClipNames.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "platform/ui/Gui.h"

// The human kick-off taker: stands on its spot, and once it is at the ball a
// kick-off button plays the opening pass to `passingPlayer` and starts play.
class PlayerPosition : public platform::Component {
 public:
  static constexpr float kButtonReach = 1.5f;  // the taker must be this close to the ball
  static constexpr float kPassImpulse = 1200;
  static constexpr float kWindUp = 0.3f;
  static constexpr float kReadyDelay = 0.25f;  // after the kick, before play runs
  static constexpr const char* kPassClip = clip_names::kPass;

  platform::GUIStyle passButtonStyle;
  static inline bool PlayerTurn = true;  // the human team takes the next kick-off
  platform::Ref<platform::Transform> InitialPositonTransform;    // the taker's kick-off spot
  platform::Ref<platform::Transform> SecondaryPositonTransform;  // its place when the computer kicks off
  platform::Vector3 InitialPosition{0};
  platform::Vector3 SecondaryPosition{0};
  platform::Ref<platform::Transform> passingPlayer;  // receives the kick-off pass
  platform::Vector3 dir{0};
  platform::Ref<platform::GameObject> ball;

  // Screen height × value / 640.
  static float GetValue(float value);
  // Where the button sits: the pass button's place.
  static platform::Rect ButtonRect();
  void gr();  // play runs
  platform::Sequence initialPass();

  void Start() override;
  void OnGUI() override;

 private:
  bool passing_ = false;  // this kick-off's pass is under way: further taps are ignored
};
