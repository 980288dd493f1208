/*
 * Runs a human-side player's part in a throw-in while the field behaviour is off. Start ranks the
 * tagged players, and the first is the thrower; the next three take up spots. The thrower picks up
 * the ball, turns with the stick and throws on the pass button or after a time limit. Both ways
 * start PassTheBall, whose Release clears the foul flags, and the next Update to reach
 * FinishIfOver then hands the player back.
 */
#include "throwins/PlayerFoulHandler.h"

#include "match/GameManager.h"
#include "match/PauseController.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "platform/ui/Gui.h"
#include "throwins/ThrowInRules.h"

using namespace platform;
using namespace throwins;

namespace {
// Design units on a 640-high screen: the open-play pass button's place.
constexpr float kCornerInset = 150;
// Added above the corner inset: in design units the button's top is at 640 - 150 - 130 = 360.
constexpr float kButtonStep = 130;
constexpr float kButtonSize = 110;
}  // namespace

REGISTER_COMPONENT(PlayerFoulHandler) {
  using T = PlayerFoulHandler;
  RegisterFoulHandlerFields(r);
  r.field("passButton", &T::passButton)
      .field("passButtonSel", &T::passButtonSel)
      .field("passButtonPressed", &T::passButtonPressed)
      .field("passButtonRect", &T::passButtonRect)
      .field("players", &T::players)
      .field("playerScript", &T::playerScript)
      .field("player1", &T::player1)
      .field("player2", &T::player2)
      .field("player3", &T::player3)
      .field("player4", &T::player4)
      .field("foulTime", &T::foulTime);
}

void PlayerFoulHandler::Start() {
  const float W = static_cast<float>(Input::screenWidth()), H = static_cast<float>(Input::screenHeight());
  passButtonRect = {W - Player::GetValue(kCornerInset), H - Player::GetValue(kCornerInset) - Player::GetValue(kButtonStep),
                    Player::GetValue(kButtonSize), Player::GetValue(kButtonSize)};
  FindBall();
  players.clear();
  for (GameObject* go : FindAllWithTag(kPlayerTag)) players.emplace_back(go->transform());
  Ref<Transform>* firstFour[] = {&player1, &player2, &player3, &player4};
  // With fewer than four tagged players the remaining references become null.
  for (size_t i = 0; i < 4; ++i) *firstFour[i] = i < players.size() ? players[i] : nullptr;
  playerScript = GetComponent<Player>();
  // The pad's pass button presses this one while the thrower holds the ball
  // (the field player's mapping lapses while it is switched off).
  if (IsThrower(player1)) GamepadButtons::Map(PadButton::Pass, [this] { return passButtonRect; }, this);
}

// The mapping's callback holds this object's pointer, so it must not outlive the object.
void PlayerFoulHandler::OnDestroy() { GamepadButtons::Unmap(this); }

void PlayerFoulHandler::Update() {
  // This comes before FinishIfOver, so the handler stays on while controls are off, even if the
  // flags have cleared.
  if (Player::noControls) {
    Idle();
    return;
  }
  if (FinishIfOver()) {
    passButtonPressed = false;  // a press held through the throw must not fire the next one
    return;
  }
  const GameManager& gm = GameManager::SharedObject();
  // OpponentMadeFoul means the computer's side touched the ball last, so this side throws. Under
  // PlayerMadeFoul the thrower only watches the spot.
  if (!IsThrower(player1)) {
    TakeUpSpot();
  } else if (gm.OpponentMadeFoul) {
    Throw();
  } else if (gm.PlayerMadeFoul) {
    FaceTheFoulSpot();
    Idle();
  }
}

void PlayerFoulHandler::TakeUpSpot() {
  const GameManager& gm = GameManager::SharedObject();
  const Ref<Transform>* mates[] = {&player2, &player3, &player4};
  for (int i = 0; i < 3; ++i)
    if (mates[i]->get() == transform())
      transform()->setPosition(PlacementSpot(kHumanPlacement, i, gm.OpponentMadeFoul, gm.foulPosition));
  FaceTheFoulSpot();
  Idle();
}

void PlayerFoulHandler::Throw() {
  Transform* self = transform();
  // True only in the frame the ball is taken, so place, facing and clock are set once. Repeating
  // this every frame would undo the player's aiming.
  if (TakeBallIfFree()) {
    self->setPosition(FoulPosition());
    Face(*self, Vector3(0));  // toward the middle of the pitch
    foulTime = 0;
  }
  HoldThrowPose();
  // Once the limit is passed this starts a sequence every frame; the throwing flag makes the extra
  // ones end at once.
  if (foulTime > kAutoThrowAfter) {
    self->setRotation(LookRotation(self->forward()));
    StartSequence(PassTheBall());
  }
  foulTime += Time::deltaTime();
  Aim();
  ReadPassButton();
}

void PlayerFoulHandler::Aim() {
  Transform* self = transform();
  // The allowed yaw range depends on the thrower's z.
  const AimWindow& window = AimWindowAt(self->position().z);
  const float stick = Input::JoystickAxis("Horizontal"), yaw = self->eulerAngles().y;
  const float step = kTurnSpeed * Time::deltaTime();
  if (stick < -kStickDeadZone) {
    if (MayTurnLeft(window, yaw)) self->Rotate(Vec3::up, -step, Space::World);
  } else if (stick > kStickDeadZone) {
    if (MayTurnRight(window, yaw)) self->Rotate(Vec3::up, step, Space::World);
  }
}

// A press on the button arms it; the press's end throws wherever the finger
// has gone by then.
void PlayerFoulHandler::ReadPassButton() {
  const float H = static_cast<float>(Input::screenHeight());
  for (const Touch& touch : Input::touches()) {
    if (touch.phase == TouchPhase::Canceled) continue;
    // Touches count y from the bottom and the GUI from the top: on a 640-high screen, y = 100
    // becomes 540.
    const Vector2 gui{touch.position.x, H - touch.position.y};
    if (passButtonRect.Contains(gui) && touch.phase != TouchPhase::Ended) {
      passButtonPressed = true;
    } else if (touch.phase == TouchPhase::Ended && passButtonPressed) {
      passButtonPressed = false;
      StartSequence(PassTheBall());
      break;
    }
  }
}

// Along the thrower's facing at the moment the ball leaves: turning during
// the wind-up still aims.
Sequence PlayerFoulHandler::PassTheBall() {
  if (throwing) co_return;
  // Set before the wait, so starts during the wind-up are ignored. FinishIfOver clears it for the
  // next throw-in.
  throwing = true;
  co_await Wait(kWindUp);
  Release();
}

void PlayerFoulHandler::OnGUI() {
  // Drawn only for the thrower, and only when this side has the throw.
  if (PauseController::isPaused || !IsThrower(player1) || !GameManager::SharedObject().OpponentMadeFoul ||
      Player::noControls)
    return;
  GUI::DrawTexture(passButtonRect, passButtonPressed ? passButtonSel : passButton);
}
