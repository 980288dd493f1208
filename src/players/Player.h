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

// The human field player. Every instance decides on its own which of the
// side is the controllable player (the ball's owner, else the one nearest
// the ball): that one follows the joystick, the touch buttons and the keys
// and draws the buttons; the others take up spots by their position.
class Player final : public platform::Component {
 public:
  static inline bool noControls = false;  // the human side is frozen (a half has ended)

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
  bool HasTheBall() const;
  void MoveForward();         // a teammate takes up its spot
  void MoveTowardsTheBall();  // the controllable player runs to the ball (or home while play waits)
  platform::Sequence KickTheBall();
  platform::Sequence PassTheBall();
  static float GetValue(float value);  // a length designed for a 640-high screen, on this one

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnGUI() override;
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
  static constexpr float kShootAbove = 0.5f;  // a key charge above this shoots, else passes

  static constexpr const char* kRun = clip_names::kRun;
  static constexpr const char* kIdle = clip_names::kIdle;
  static constexpr const char* kShot = clip_names::kShot;
  static constexpr const char* kPass = clip_names::kPass;
  static constexpr const char* kTackled = clip_names::kTackled;

 private:
  // Control of the controllable player, in frame order.
  void Steer();
  void ReadTouches();
  bool ReadTouch(const platform::Touch& touch);  // false ends the walk over the touches
  bool ReadSprint(platform::Vector2 at, bool ended);
  void Sprint();
  void ReadKeys();
  void TryTackle();
  void ChooseHome();
  void LayOutButtons();
  void MapGamepad();

  // Movement helpers.
  void TurnToward(platform::Vector3 target);
  void RunToward(platform::Vector3 target);
  platform::Vector3 BallPosition() const;

  // Clips; an object without an animation component plays nothing.
  platform::Animation* Clips() const;
  bool Playing(const char* clip) const;
  void StartClip(const char* clip);
  void SetClipSpeed(const char* clip, float speed);
  // Turns the ball to this player's yaw and roll with the given pitch; a kick
  // leaves along the ball's forward axis.
  void AimBall(float pitch) const;
  void KickBall(float impulse) const;
  void PlayKickSound() const;

  platform::Vector3 loadedAt_{0};  // where the scene put this player, before anything moved it
  mutable clips::Book clips_;  // this player's clip states, by name
};
