// The controllable player's controls: the virtual joystick, the four touch
// buttons and sprint.
#include <cmath>

#include "match/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "players/HumanFieldPlayer.h"

using namespace platform;

namespace {
constexpr float kStickDeadZone = 0.1f;
constexpr float kSprintClipSpeed = 1.5f;
}  // namespace

// The stick's axes are screen directions; the camera looks the other way in
// the second half, so they are mirrored there. While play waits the stick is dead.
void HumanFieldPlayer::Steer() {
  const GameManager& gm = GameManager::SharedObject();
  float a = !gm.IsGameReady ? 0.0f : (gm.IsFirstHalf ? 1.0f : -1.0f);
  float h = Input::JoystickAxis("Horizontal"), v = Input::JoystickAxis("Vertical");
  if (!(std::fabs(a * h) > kStickDeadZone || std::fabs(a * v) > kStickDeadZone)) return;
  Transform* self = transform();
  if (!Playing(kShot)) self->Translate({0, 0, moveSpeed * kStride * Time::deltaTime()});
  isMoving = true;
  if (!Playing(kRun) && !Playing(kShot)) StartClip(kRun);
  float yaw = std::atan2(-a * v, a * h) * kRad2Deg + 90;
  self->setRotation(Euler(0, yaw, 0));
}

void HumanFieldPlayer::ReadTouches() {
  for (const Touch& t : Input::touches())
    if (!ReadTouch(t)) break;
}

// Sprint is held while a touch is on its button and let go by any release;
// true when the touch was the sprint's, which reads no other button.
bool HumanFieldPlayer::ReadSprint(Vector2 at, bool ended) {
  if (sprintButtonRect.Contains(at) && !ended) {
    sprintButtonPressed = true;
    return true;
  }
  if (ended && sprintButtonPressed) {
    sprintButtonPressed = false;
    return true;
  }
  return false;
}

// One touch, compared in GUI space. A button fires on the release of any
// touch while it is held: the releasing finger need not be over it.
bool HumanFieldPlayer::ReadTouch(const Touch& touch) {
  const Vector2 at{touch.position.x, static_cast<float>(Input::screenHeight()) - touch.position.y};
  const TouchPhase phase = touch.phase;
  const bool ended = phase == TouchPhase::Ended;

  if (phase != TouchPhase::Canceled && HasTheBall()) {
    if (ReadSprint(at, ended)) return false;
    if (passButtonRect.Contains(at) && !ended) {
      passButtonPressed = true;
    } else if (ended && passButtonPressed) {
      passButtonPressed = false;
      StartSequence(PassTheBall());
      return false;
    }
    if (shootButtonRect.Contains(at) && !ended) {
      shootButtonPressed = true;
    } else if (ended && shootButtonPressed) {
      shootButtonPressed = false;
      progress = 1;
      StartSequence(KickTheBall());
      return false;
    }
  }

  if (phase == TouchPhase::Canceled) {
    sprintButtonPressed = passButtonPressed = shootButtonPressed = false;
  } else if (HasTheBall()) {
    if (progress > 0) StartSequence(KickTheBall());
  } else {
    if (ReadSprint(at, ended)) return false;
    if (tackleButtonRect.Contains(at) && !ended) {
      tackleButtonPressed = true;
    } else if (ended && tackleButtonPressed) {
      tackleButtonPressed = false;
      TryTackle();
      return false;
    }
  }
  return true;
}

// A failed tackle (cooldown, no owner, too far, play stopped) only lets the
// button go.
void HumanFieldPlayer::TryTackle() {
  BallScript* ball = theBallScript.get();
  Transform* self = transform();
  Transform* owner = ball ? ball->ownerPlayer.get() : nullptr;
  if (!(Time::time() - lastTackleTime > kTackleCooldown && owner &&
        Distance(owner->position(), self->position()) < tackleRange && GameManager::SharedObject().IsGameReady))
    return;
  // A goalkeeper's hand has no clips of its own.
  if (auto* anim = owner->gameObject()->GetComponent<Animation>(); anim && anim->HasClip(kTackled))
    anim->Play(kTackled);
  ball->SetOwner(self);
  lastTackleTime = Time::time();
}

bool HumanFieldPlayer::Sprint() {
  if (sprintButtonPressed && sprintStamina > 0) {
    sprintStamina -= Time::deltaTime();
    moveSpeed = kSprintSpeed;
    SetClipSpeed(kRun, kSprintClipSpeed);
    return true;
  }
  SetClipSpeed(kRun, 1);
  moveSpeed = kRunSpeed;
  return false;
}
