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

// The human field player of the stamina scenes: the field player's choice
// of the controllable player, joystick, touch buttons, runs, passes and
// shots, with a sprint bar that shrinks while the player sprints and a
// sprint effect shown while it sprints with the ball. It has no keyboard
// steering; P passes on every frame it is held. A half's end does not freeze
// it (its own `noControls` is set by nobody in a match).
//
// Throw-ins: a `Player` beside it (kept switched off) is what the throw-in
// handler stands in for. When the handler gives control back it switches
// that `Player` on; this one switches it off again the same frame, so one
// component drives the player.
class Playernew final : public platform::Component {
 public:
  static inline bool noControls = false;

  platform::TextureRef barTexture;
  platform::TextureRef sprintButton, passButton, shootButton, tackleButton;
  platform::TextureRef sprintButtonSel, passButtonSel, shootButtonSel, tackleButtonSel;
  bool sprintButtonPressed = false, passButtonPressed = false, shootButtonPressed = false, tackleButtonPressed = false;
  platform::Rect sprintButtonRect, passButtonRect, shootButtonRect, tackleButtonRect;  // GUI space
  int moveSpeed = kRunSpeed;
  bool isMoving = false;
  float progress = 0;  // shot charge, 0..1
  platform::Ref<platform::GameObject> theBall;
  platform::Ref<BallScript> theBallScript;
  std::vector<platform::Ref<platform::Transform>> players;
  platform::Ref<platform::Transform> highlight;
  platform::Vector3 initialPosition{0};
  platform::Vector3 targetPosition{0};
  PlayerType playerType = PlayerType::AttackerLeft;
  float sprintStamina = kSprintSeconds;
  float lastTackleTime = 0;
  float tackleRange = kTackleRange;               // owner to tackler; the difficulty's, from the first frame
  platform::Ref<platform::GameObject> sprintbar;  // its local z scale shrinks while sprinting
  platform::Ref<platform::GameObject> acb;        // the sprint effect

  platform::Transform* ControllablePlayer() const;
  bool HasTheBall() const;
  void MoveForward();
  void MoveTowardsTheBall();
  platform::Sequence KickTheBall();
  platform::Sequence PassTheBall();
  static float GetValue(float value);

  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnGUI() override;
  void OnDestroy() override;

  static constexpr int kRunSpeed = 5;
  static constexpr int kSprintSpeed = 8;
  static constexpr float kStride = 0.65f;
  static constexpr float kSprintSeconds = 10;
  static constexpr float kBarShrink = 0.015f;  // of the bar's z scale per second of sprint
  static constexpr float kPickUpRange = 3;
  static constexpr float kTackleRange = 1;
  static constexpr float kTackleCooldown = 3;
  static constexpr float kWindUp = 0.3f;
  static constexpr float kShotImpulse = 2500;
  static constexpr float kShotLift = 15;
  static constexpr float kWeakestShot = 0.3f;
  static constexpr float kPassImpulsePerMetre = 95;
  static constexpr const char* kPassKey = "p";

  static constexpr const char* kRun = clip_names::kRun;
  static constexpr const char* kIdle = clip_names::kIdle;
  static constexpr const char* kShot = clip_names::kShot;
  static constexpr const char* kPass = clip_names::kPass;
  static constexpr const char* kTackled = clip_names::kTackled;

 private:
  void HandOverThrowIn();
  void Steer();
  void ReadTouches();
  bool ReadTouch(const platform::Touch& touch);
  bool ReadSprint(platform::Vector2 at, bool ended);
  void Sprint();
  void ShowEffect(bool on);
  void TryTackle();
  void LayOutButtons();
  void MapGamepad();

  void TurnToward(platform::Vector3 target);
  void RunToward(platform::Vector3 target);
  platform::Vector3 BallPosition() const;

  platform::Animation* Clips() const;
  bool Playing(const char* clip) const;
  void StartClip(const char* clip);
  void SetClipSpeed(const char* clip, float speed);
  void AimBall(float pitch) const;
  void KickBall(float impulse) const;
  void PlayKickSound() const;
  mutable clips::Book clips_;  // this player's clip states, by name
};
