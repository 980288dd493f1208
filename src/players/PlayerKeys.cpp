// The keyboard, for test play.
#include <algorithm>

#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "players/Player.h"

using namespace platform;

namespace {
constexpr float kKeyDeadZone = 0.1f;
constexpr float kKeyTurn = 20;  // degrees per second per unit of moveSpeed
}  // namespace

// The standard axes: up runs along the facing, left and right turn. Space
// charges; on release a charge above one half shoots, a smaller one passes.
void Player::ReadKeys() {
  Transform* self = transform();
  const float dt = Time::deltaTime();
  auto busy = [this] { return Playing(kShot) || Playing(kPass) || Playing(kTackled); };
  auto playRun = [&] {
    if (!Playing(kRun) && !busy()) StartClip(kRun);
  };

  if (Input::GetAxis("Vertical") > kKeyDeadZone) {
    if (!busy()) self->Translate({0, 0, moveSpeed * kStride * dt});
    isMoving = true;
    playRun();
  }
  float h = Input::GetAxis("Horizontal");
  float turn = h < 0 ? -kKeyTurn : (h > 0 ? kKeyTurn : 0);
  if (turn != 0) {
    if (!busy()) self->Rotate({0, turn * moveSpeed * dt, 0});
    playRun();
  }

  if (Input::GetKey("space") && HasTheBall()) {
    progress = std::min(progress + dt, 1.0f);
  } else if (progress > 0 && HasTheBall()) {
    if (progress > kShootAbove)
      StartSequence(KickTheBall());
    else
      StartSequence(PassTheBall());
  }
}
