#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"

namespace platform {
class Rigidbody;
}

// The ball's possession record and carrier. A player has the ball exactly
// when ownerPlayer is its transform; an owned ball is moved here, a free one
// by physics. Take-overs are refused silently: callers re-check ownerPlayer.
class BallScript final : public platform::Component {
 public:
  static constexpr float kMaxSpeed = 20;            // units per second
  static constexpr float kPickUpDelay = 1;          // after a release, before SetOwnerIfPossible
  static constexpr float kTakeOverDelay = 2;        // after a forced take-over, release or reset, before SetOwner
  static constexpr float kCarryDistance = 0.5f;     // in front of the owner
  static constexpr float kRollDegreesPerSecond = 350;
  static constexpr float kBelowGround = -0.15f;     // lower than this and the ball is put back...
  static constexpr float kGroundRescueHeight = 0.15f;  // ...at this height
  static constexpr float kRadius = 0.158f;          // a ball on the ground has its centre this high
  static constexpr float kCarrySettleSpeed = 8;     // a carried ball sinks to the ground this fast
  // A free ball this slow and this high rests on something (a keeper's
  // shoulders, the net's roof) out of everybody's reach: it rolls off.
  static constexpr float kRestingSpeed = 0.5f;
  static constexpr float kRestingHeight = 0.45f;
  static constexpr float kRollOffSpeed = 2;
  static constexpr float kRestingTime = 0.25f;

  bool isKicked = false;  // a shot is in flight
  platform::Ref<platform::Transform> ownerPlayer;  // none: a free ball; a destroyed owner reads as none
  std::string lastOwnerTag;  // kept after release; cleared only by PlaceOnInitialPositon

  // A player near a free ball asks for it.
  void SetOwnerIfPossible(platform::Transform* owner);
  // A tackle or catch: may take a ball that someone else owns.
  void SetOwner(platform::Transform* owner);
  // The owner lets go, just before a kick's impulse.
  void SetFree();
  // Back on the starting spot, free and at rest.
  void PlaceOnInitialPositon();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  void CapSpeed();
  platform::Rigidbody* body() const;
  void StopBody() const;
  bool OwnerIsMoving(const platform::Transform& owner) const;
  void RollOffWhatItRestsOn();

  platform::Vector3 initialPosition{0};
  float resting_ = 0;  // seconds it has rested above the ground (the top of a bounce is not rest)
  float lastTime = 0;  // game time of the last change that arms the take-over delays
};
