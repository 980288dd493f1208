#pragma once
#include <array>
#include <vector>

#include "content/ClipNames.h"
#include "match/BallScript.h"
#include "opponents/Clips.h"
#include "opponents/LineRules.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"

// One computer field player: every frame it stands, supports, chases,
// tackles, carries, passes or shoots. The three lines share these steps;
// what differs between them is a LineRules row plus the lists each line
// keeps (its own line for the chaser election, its pass receivers).
class OpponentFieldPlayer : public platform::Component {
 public:
  using TransformList = std::vector<platform::Ref<platform::Transform>>;

  platform::Ref<platform::Transform> goal;  // carried toward and shot at
  TransformList opponents;                  // the human field players
  int moveSpeed = 5;
  platform::Vector3 InitialPosition{0};     // home spot
  platform::Vector3 targetPosition{0};
  platform::Ref<platform::GameObject> FootBall;
  platform::Ref<BallScript> FootBallScript;
  int zOffset = 0;
  int xOffset = 0;
  float timeToPass = 0;   // hold time after a tackle; runs down with no floor
  float waitForPass = 0;  // runs down with no floor
  bool isMoving = false;  // ran this frame (a carried ball rolls)
  float lastTime = 0;     // last throttled turn, shared by support and chase
  float AttackTime = 0;   // press cycle
  bool Attack = false;

  // The line's chaser: the holder, else the line's player nearest the ball
  // (a later one takes over unless it is at least 1 unit farther).
  platform::Transform* ControllablePlayer() const;
  bool HasTheBall() const;
  bool OpponentNearBy() const;  // a human field player closer than 2
  void MoveForward();           // support
  void MoveTowardsTheBall();    // chase with the press cycle
  void MoveForGoal();           // carry
  platform::Sequence MakeAPass();
  platform::Sequence KickTheBall();
  void WaitForPass();

  // What the difficulty scales, taken when the player starts.
  float RunSpeed() const;    // moveSpeed, before a line's factor
  float PressWait() const;   // chasing in the zone before pressing
  float TackleHold() const;  // timeToPass after a tackle

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The slot this player holds (0-based), or -1.
  int claimedSlot() const { return claimedSlot_; }

  static constexpr const char* kRun = clip_names::kRun;
  static constexpr const char* kIdle = clip_names::kIdle;
  static constexpr const char* kShot = clip_names::kShot;
  static constexpr const char* kPass = clip_names::kPass;
  static constexpr const char* kTackled = clip_names::kTackled;
  static constexpr const char* kBackStep = clip_names::kBackStep;

 protected:
  explicit OpponentFieldPlayer(const LineRules& rules) : rules_(rules) {}

  // The ball has a holder whose object bears this player's name: team
  // membership goes by object name.
  bool TeamHasTheBall() const;

  virtual void FillLists() = 0;
  virtual const TransformList& Line() const = 0;                      // chaser election
  // Pass receivers, in order; a line passes to at most two lists (unused ones null).
  using ReceiverLists = std::array<const TransformList*, 2>;
  virtual ReceiverLists Receivers() const = 0;
  virtual float PassImpulse() const { return rules_.passImpulse; }
  virtual void OnPassTail() {}

  const LineRules& rules_;

 private:
  bool BallKnown() const;
  bool Ready() const;
  void HoldForSetPiece();
  void Release();
  void Tackle();
  platform::Vector3 BallPosition() const;
  float BallDistance() const;
  platform::Transform* ChooseReceiver() const;
  void RunForward(float factor);

  bool Playing(const char* clip) const;
  void Play(const char* clip);
  void StartClip(const char* clip);  // unless it is playing

  void ClaimSlot();
  void ReleaseSlot();

  int claimedSlot_ = -1;
  float speedScale_ = 1;
  float waitScale_ = 1;
  mutable clips::Book clips_;  // this player's clip states, by name
};

// The editor fields every line shares, registered once for each line's class.
template <class T>
void RegisterOpponentFields(auto& r) {
  using P = OpponentFieldPlayer;
  r.field("goal", static_cast<platform::Ref<platform::Transform> T::*>(&P::goal))
      .field("opponents", static_cast<P::TransformList T::*>(&P::opponents))
      .field("moveSpeed", static_cast<int T::*>(&P::moveSpeed))
      .field("InitialPosition", static_cast<platform::Vector3 T::*>(&P::InitialPosition))
      .field("targetPosition", static_cast<platform::Vector3 T::*>(&P::targetPosition))
      .field("FootBall", static_cast<platform::Ref<platform::GameObject> T::*>(&P::FootBall))
      .field("FootBallScript", static_cast<platform::Ref<BallScript> T::*>(&P::FootBallScript))
      .field("zOffset", static_cast<int T::*>(&P::zOffset))
      .field("xOffset", static_cast<int T::*>(&P::xOffset))
      .field("timeToPass", static_cast<float T::*>(&P::timeToPass))
      .field("waitForPass", static_cast<float T::*>(&P::waitForPass))
      .field("isMoving", static_cast<bool T::*>(&P::isMoving))
      .field("lastTime", static_cast<float T::*>(&P::lastTime))
      .field("AttackTime", static_cast<float T::*>(&P::AttackTime))
      .field("Attack", static_cast<bool T::*>(&P::Attack))
      .method("WaitForPass", static_cast<void (T::*)()>(&P::WaitForPass));
}
