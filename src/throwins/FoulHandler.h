#pragma once
#include "match/BallScript.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "throwins/HandOver.h"

// What both sides' throw-in handlers share. A handler sits disabled beside a
// field behaviour on a player's object; the field behaviour switches it on
// when a foul flag is set, and it switches the field behaviour back on once
// both flags are clear.
class FoulHandler : public platform::Component {
 public:
  platform::Ref<platform::Transform> foulWall1, foulWall2;  // activated when the restart ends
  platform::Ref<BallScript> ballScript;
  platform::Ref<platform::Transform> LeftHand;  // holds the ball while this player throws
  platform::Ref<platform::GameObject> FootBall;
  bool throwing = false;  // the throw has been started

  // The ball sits in the thrower's hand, so the thrower is posed every frame
  // while this handler runs, drawn or not.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // The behaviour this handler stands in for, on the same object.
  virtual platform::Component* FieldScript() const = 0;

  void FindBall();
  // Once both flags are clear: hands back to the field behaviour, raises the
  // walls and forgets the throw. True when it did.
  bool FinishIfOver();
  // Takes a free ball into the hand; false when the ball had an owner already.
  bool TakeBallIfFree();
  // The throw-in pose: held at its start until the throw begins.
  void HoldThrowPose();
  void FaceTheFoulSpot();
  void Idle();
  void StartClip(const char* clip);
  // Lets the ball go along the thrower's facing and ends the foul.
  void Release();
  bool IsThrower(const platform::Ref<platform::Transform>& player1) const { return player1.get() == transform(); }
  static platform::Vector3 FoulPosition();
};

// The editor fields of what FoulHandler holds, for each handler's registration.
template <class T>
void RegisterFoulHandlerFields(platform::TypeBuilder<T>& r) {
  using platform::Ref;
  r.field("foulWall1", static_cast<Ref<platform::Transform> T::*>(&T::foulWall1))
      .field("foulWall2", static_cast<Ref<platform::Transform> T::*>(&T::foulWall2))
      .field("ballScript", static_cast<Ref<BallScript> T::*>(&T::ballScript))
      .field("LeftHand", static_cast<Ref<platform::Transform> T::*>(&T::LeftHand))
      .field("FootBall", static_cast<Ref<platform::GameObject> T::*>(&T::FootBall))
      .field("throwing", static_cast<bool T::*>(&T::throwing));
}

namespace throwins {
// Turns `who` to look along the full vector to `target`; stays as it is when already there.
void Face(platform::Transform& who, platform::Vector3 target);
}  // namespace throwins
