#pragma once
#include "goalkeepers/KeeperRules.h"
#include "match/BallScript.h"
#include "opponents/Clips.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Math.h"

// A keeper's save behaviour, once per frame while it is on: it stands on its
// starting spot while the ball is far, shuffles in a guard stance while the
// ball is near its area, dives at a shot, runs out at a ball in its box,
// makes a frontal save and catches. On the frame after a catch it stops play
// and hands over to its goal kick. The keepers share these steps; a
// SaveRules row holds what sets each apart.
class GoalkeeperSave : public platform::Component {
 public:
  platform::Ref<platform::Transform> LeftHand;  // tagged "Hand": a caught ball is owned by it
  platform::Ref<platform::GameObject> FootBall;
  platform::Ref<BallScript> ballScript;
  bool anim = false;                 // a frontal save has been started
  bool playStandAnimation = false;   // set at each catch; cleared by the pick-up
  platform::Vector3 InitialPosition{0};
  platform::Quaternion InitialRotation{1, 0, 0, 0};
  float timeSinceCaught = 0;  // clock time of the last catch
  // The chance that he reads a shot at head height beside him and meets it
  // with a jump (a keeper whose rules have one); else he dives.
  float highBallRead = 0.3f;

  void Start() override;
  void Update() override;
  // A keeper that hands over forgets its frontal save, so the next one plays its clip.
  void OnDisable() override { anim = false; }

  const SaveRules& rules() const { return rules_; }  // as played: the difficulty applied

 protected:
  explicit GoalkeeperSave(const SaveRules& rules) : rules_(rules) {}

 private:
  bool Holds() const;  // the hand owns the ball
  // d: the ball's offset across the keeper's face, mirrored by the row's sign.
  float Offset() const;
  struct Passing {
    float offset;  // d, as Offset()
    float height;
  };
  static constexpr float kGravity = 9.81f;
  Passing WherePassing() const;  // where the ball will cross the keeper's line
  float BallDistance() const;
  void ReactToShot();
  bool Airborne() const;  // a dive or a jump under way
  bool MeetsWithAJump(const Passing& passing) const;
  void PlayBox();
  void KeepGoal();  // back to his line and on guard there
  void PickUp();
  void Guard();
  void Catch();
  void MoveSideways(float speed);
  void MoveForward(float speed);
  void Play(const char* clip);
  bool Playing(const char* clip) const;

  enum class Read { None, Jump, Missed };
  Read read_ = Read::None;  // this shot's head-height read

  // A copy: the computer keeper's takes the difficulty when he starts.
  SaveRules rules_;
  mutable clips::Book clips_;  // this keeper's clip states, by name
};

// The editor fields every keeper shares, registered once for each keeper's class.
template <class T>
void RegisterKeeperFields(auto& r) {
  using K = GoalkeeperSave;
  r.field("LeftHand", static_cast<platform::Ref<platform::Transform> T::*>(&K::LeftHand))
      .field("FootBall", static_cast<platform::Ref<platform::GameObject> T::*>(&K::FootBall))
      .field("ballScript", static_cast<platform::Ref<BallScript> T::*>(&K::ballScript))
      .field("anim", static_cast<bool T::*>(&K::anim))
      .field("playStandAnimation", static_cast<bool T::*>(&K::playStandAnimation))
      .field("InitialPosition", static_cast<platform::Vector3 T::*>(&K::InitialPosition))
      .field("timeSinceCaught", static_cast<float T::*>(&K::timeSinceCaught))
      .field("highBallRead", static_cast<float T::*>(&K::highBallRead));
}
