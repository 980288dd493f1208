/*
 * Steers the computer striker between his usual place and the kick-off spot, and takes the
 * computer side's kick-off when that side opens the scene. Start records both places and who
 * opens; FixedUpdate sets the striker's target on each step and, once this object is near the
 * spot, schedules strtGme, which passes and starts the clock.
 */
#include "match/OpponentPosition.h"

#include "match/GameManager.h"
#include "match/PlayerPosition.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"

using namespace platform;

REGISTER_COMPONENT(OpponentPosition) {
  r.field("initialpass", &OpponentPosition::initialpass)
      .field("InitialPositonTransform", &OpponentPosition::InitialPositonTransform)
      .field("SecondaryPositonTransform", &OpponentPosition::SecondaryPositonTransform)
      .field("InitialPosition", &OpponentPosition::InitialPosition)
      .field("SecondaryPosition", &OpponentPosition::SecondaryPosition)
      .field("playerScript", &OpponentPosition::playerScript);
}

void OpponentPosition::Start() {
  if (Transform* striker = InitialPositonTransform.get()) {
    playerScript = striker->gameObject()->GetComponent<AI_Striker>();
    InitialPosition = striker->position();
  }
  if (Transform* spot = SecondaryPositonTransform.get()) SecondaryPosition = spot->position();
  // When the human side opens the scene, every later computer kick-off
  // follows a human goal and belongs to the goal trigger.
  opensOnOurKickOff_ = !PlayerPosition::PlayerTurn;
}

void OpponentPosition::FixedUpdate() {
  const bool ourTurn = !PlayerPosition::PlayerTurn;
  if (AI_Striker* striker = playerScript.get()) {
    Transform* spot = SecondaryPositonTransform.get();
    // On the human side's turn he returns to where he stood at Start; on his own he follows the
    // spot, or its recorded place if the spot is gone.
    striker->InitialPosition = !ourTurn ? InitialPosition : spot ? spot->position() : SecondaryPosition;
  }
  if (ourTurn && opensOnOurKickOff_ && !initialpass &&
      Distance(transform()->position(), SecondaryPosition) < kArrival) {
    Debug::Log("player turn");
    // Set before the delayed call, so further steps spent on the spot do not schedule another
    // kick-off.
    initialpass = true;
    Invoke<&OpponentPosition::strtGme>(kKickOffDelay);
  }
}

void OpponentPosition::strtGme() {
  // Without a receiver the striker does nothing; play starts all the same.
  if (AI_Striker* striker = playerScript.get()) striker->MakeAPassMethod();
  GameManager& gm = GameManager::SharedObject();
  gm.isTimeActive = true;
  gm.IsGameReady = true;
}
