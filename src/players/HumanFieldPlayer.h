#pragma once
#include <vector>

#include "content/ClipNames.h"
#include "match/BallScript.h"
#include "opponents/Clips.h"
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"
#include "platform/core/Transform.h"
#include "platform/math/Math.h"
#include "players/ControllableElection.h"
#include "players/PlayerType.h"

namespace platform {
class Animation;
struct Touch;
}  // namespace platform

// What the two human field players (`Player` and the stamina scenes'
// `Playernew`) share: the election of the controllable player (the ball's
// owner, else the side's player nearest the ball), the joystick, the touch
// buttons and their pictures, sprint, the runs, passes and shots, and the
// steps of a frame. Each of the two puts the steps together in its own
// Update and adds what only it has.
class HumanFieldPlayer : public platform::Component {
 public:
  // Button and bar pictures, released and pressed.
  platform::TextureRef barTexture;
  platform::TextureRef sprintButton, passButton, shootButton, tackleButton;
  platform::TextureRef sprintButtonSel, passButtonSel, shootButtonSel, tackleButtonSel;
  // Held by a touch.
  bool sprintButtonPressed = false, passButtonPressed = false, shootButtonPressed = false, tackleButtonPressed = false;
  // GUI space (origin top left), computed on the first frame.
  platform::Rect sprintButtonRect, passButtonRect, shootButtonRect, tackleButtonRect;
  int moveSpeed = kRunSpeed;
  bool isMoving = false;  // running this frame: a carried ball rolls
  float progress = 0;     // shot charge, 0..1
  platform::Ref<platform::GameObject> theBall;
  platform::Ref<BallScript> theBallScript;
  std::vector<platform::Ref<platform::Transform>> players;  // the side, this one included, in find order
  platform::Ref<platform::Transform> highlight;
  platform::Vector3 initialPosition{0};  // home
  platform::Vector3 targetPosition{0};   // where automatic movement heads
  PlayerType playerType = PlayerType::AttackerLeft;
  float sprintStamina = kSprintSeconds;  // never refilled within a scene
  float lastTackleTime = 0;
  float tackleRange = kTackleRange;  // owner to tackler; the difficulty's, from the first frame

  // The ball's owner if it is this one, else the side's player nearest the
  // ball; on a tie the one found first.
  platform::Transform* ControllablePlayer() const;
  // Whether that is this player: the same answer, from a walk that stops at
  // the first one nearer (most players ask only this, several times a frame).
  bool Controllable() const;
  bool HasTheBall() const {  // asked in every election: kept inline
    const BallScript* ball = theBallScript.get();
    return ball && ball->ownerPlayer.get() == transform();
  }
  void MoveForward();         // a teammate takes up its spot
  void MoveTowardsTheBall();  // the controllable player runs to the ball (or home while play waits)
  platform::Sequence KickTheBall();
  platform::Sequence PassTheBall();
  static float GetValue(float value);  // a length designed for a 640-high screen, on this one

  void OnDestroy() override;

  static constexpr int kRunSpeed = 5;
  static constexpr int kSprintSpeed = 8;
  static constexpr float kStride = 0.65f;  // metres per second per unit of moveSpeed
  static constexpr float kSprintSeconds = 10;
  static constexpr float kPickUpRange = 3;
  static constexpr float kTackleRange = 1;
  static constexpr float kTackleCooldown = 3;
  static constexpr float kWindUp = 0.3f;  // between the swing and the ball leaving
  static constexpr float kShotImpulse = 2500;
  static constexpr float kShotLift = 15;  // degrees, at full charge
  static constexpr float kWeakestShot = 0.3f;
  static constexpr float kPassImpulsePerMetre = 95;

  static constexpr const char* kRun = clip_names::kRun;
  static constexpr const char* kIdle = clip_names::kIdle;
  static constexpr const char* kShot = clip_names::kShot;
  static constexpr const char* kPass = clip_names::kPass;
  static constexpr const char* kTackled = clip_names::kTackled;

 protected:
  // First frame: the buttons' places, the tackle clock and reach...
  void SetUpControls();
  // ...and the highlight, the ball, the side and the gamepad.
  void FindTheSide();

  // The steps of a frame, in order.
  // Takes a ball in reach while play runs and starts the frame standing;
  // false when the scene has no ball (nothing to play).
  bool TakeUpTheBall();
  // The controllable player's highlight, joystick and touch buttons.
  void Lead();
  // Held sprint; true while it runs (button held and stamina left).
  bool Sprint();
  // With no input the controllable player runs to the ball by itself.
  bool RunsToTheBall(bool chosen) const;  // `chosen`: this one is the controllable player
  bool RunToTheBall();  // the election asked again after the run
  // Teammates take up their spots; idle and run clips; feet on the ground.
  void FollowPlay(bool chosen);

  // The charge bar and the buttons, for whichever of them this player shows.
  void DrawButtons();

  // Clips; an object without an animation component plays nothing.
  bool Playing(const char* clip) const;
  void StartClip(const char* clip);
  void StartClip(platform::Animation* anim, const char* clip);  // anim: this object's, as Clips() gives it

  // A shot's impulse has just been applied: the match's tally counts it.
  void ShotTaken();

 private:
  void Steer();
  void ReadTouches();
  bool ReadTouch(const platform::Touch& touch);  // false ends the walk over the touches
  bool ReadSprint(platform::Vector2 at, bool ended);
  void TryTackle();
  void LayOutButtons();
  void MapGamepad();

  void TurnToward(platform::Vector3 target);
  void RunToward(platform::Vector3 target);
  platform::Vector3 BallPosition() const;

  platform::Animation* Clips() const;
  void SetClipSpeed(const char* clip, float speed);
  // Turns the ball to this player's yaw and roll with the given pitch; a kick
  // leaves along the ball's forward axis.
  void AimBall(float pitch) const;
  void KickBall(float impulse) const;
  void PlayKickSound() const;

  mutable clips::Book clips_;  // this player's clip states, by name
  mutable size_t lastNearer_ = 0;  // in `players`: the one that last won the election over this one
};

// The editor fields both share, registered once for each of the two classes.
template <class T>
void RegisterHumanFieldPlayerFields(auto& r) {
  using P = HumanFieldPlayer;
  using platform::TextureRef;
  r.field("barTexture", static_cast<TextureRef T::*>(&P::barTexture))
      .field("sprintButton", static_cast<TextureRef T::*>(&P::sprintButton))
      .field("passButton", static_cast<TextureRef T::*>(&P::passButton))
      .field("shootButton", static_cast<TextureRef T::*>(&P::shootButton))
      .field("tackleButton", static_cast<TextureRef T::*>(&P::tackleButton))
      .field("sprintButtonSel", static_cast<TextureRef T::*>(&P::sprintButtonSel))
      .field("passButtonSel", static_cast<TextureRef T::*>(&P::passButtonSel))
      .field("shootButtonSel", static_cast<TextureRef T::*>(&P::shootButtonSel))
      .field("tackleButtonSel", static_cast<TextureRef T::*>(&P::tackleButtonSel))
      .field("sprintButtonPressed", static_cast<bool T::*>(&P::sprintButtonPressed))
      .field("passButtonPressed", static_cast<bool T::*>(&P::passButtonPressed))
      .field("shootButtonPressed", static_cast<bool T::*>(&P::shootButtonPressed))
      .field("tackleButtonPressed", static_cast<bool T::*>(&P::tackleButtonPressed))
      .field("sprintButtonRect", static_cast<platform::Rect T::*>(&P::sprintButtonRect))
      .field("passButtonRect", static_cast<platform::Rect T::*>(&P::passButtonRect))
      .field("shootButtonRect", static_cast<platform::Rect T::*>(&P::shootButtonRect))
      .field("tackleButtonRect", static_cast<platform::Rect T::*>(&P::tackleButtonRect))
      .field("moveSpeed", static_cast<int T::*>(&P::moveSpeed))
      .field("isMoving", static_cast<bool T::*>(&P::isMoving))
      .field("progress", static_cast<float T::*>(&P::progress))
      .field("theBall", static_cast<platform::Ref<platform::GameObject> T::*>(&P::theBall))
      .field("theBallScript", static_cast<platform::Ref<BallScript> T::*>(&P::theBallScript))
      .field("players", static_cast<std::vector<platform::Ref<platform::Transform>> T::*>(&P::players))
      .field("highlight", static_cast<platform::Ref<platform::Transform> T::*>(&P::highlight))
      .field("initialPosition", static_cast<platform::Vector3 T::*>(&P::initialPosition))
      .field("targetPosition", static_cast<platform::Vector3 T::*>(&P::targetPosition))
      .field("playerType", static_cast<PlayerType T::*>(&P::playerType))
      .field("sprintStamina", static_cast<float T::*>(&P::sprintStamina))
      .field("lastTackleTime", static_cast<float T::*>(&P::lastTackleTime));
}
