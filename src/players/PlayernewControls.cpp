// The controllable player's controls in the stamina scenes: the virtual
// joystick, the four touch buttons and the sprint with its bar and effect.
#include <cmath>

#include "match/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "players/Playernew.h"

using namespace platform;

namespace {
constexpr float kStickDeadZone = 0.1f;
constexpr float kSprintClipSpeed = 1.5f;
}  // namespace

// Mirrored in the second half, where the camera looks the other way; dead while play waits.
void Playernew::Steer() {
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

void Playernew::ReadTouches() {
  for (const Touch& t : Input::touches())
    if (!ReadTouch(t)) break;
}

bool Playernew::ReadSprint(Vector2 at, bool ended) {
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

// A button fires on the release of any touch while it is held.
bool Playernew::ReadTouch(const Touch& touch) {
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

void Playernew::TryTackle() {
  BallScript* ball = theBallScript.get();
  Transform* self = transform();
  Transform* owner = ball ? ball->ownerPlayer.get() : nullptr;
  if (!(Time::time() - lastTackleTime > kTackleCooldown && owner &&
        Distance(owner->position(), self->position()) < tackleRange && GameManager::SharedObject().IsGameReady))
    return;
  if (auto* anim = owner->gameObject()->GetComponent<Animation>(); anim && anim->HasClip(kTackled))
    anim->Play(kTackled);
  ball->SetOwner(self);
  lastTackleTime = Time::time();
}

void Playernew::ShowEffect(bool on) {
  if (GameObject* effect = acb.get(); effect && effect->activeSelf() != on) effect->SetActive(on);
}

// The bar loses 0.015 of its z scale per second of sprint (0.15 for the
// whole stamina); the effect shows only while this player sprints with the ball.
void Playernew::Sprint() {
  Transform* self = transform();
  if (sprintButtonPressed && sprintStamina > 0) {
    sprintStamina -= Time::deltaTime();
    moveSpeed = kSprintSpeed;
    SetClipSpeed(kRun, kSprintClipSpeed);
    if (GameObject* bar = sprintbar.get()) {
      Vector3 s = bar->transform()->localScale();
      bar->transform()->setLocalScale({s.x, s.y, s.z - kBarShrink * Time::deltaTime()});
    }
    ShowEffect(moveSpeed > kRunSpeed && sprintStamina > 0 && ControllablePlayer() == self);
  } else {
    SetClipSpeed(kRun, 1);
    moveSpeed = kRunSpeed;
    ShowEffect(false);
  }
  if (ControllablePlayer() != self || !HasTheBall()) ShowEffect(false);
}
