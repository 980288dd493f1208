#include "throwins/OpponentFoulHandler.h"

#include "match/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "throwins/ThrowInRules.h"

using namespace platform;
using namespace throwins;

REGISTER_COMPONENT(OpponentFoulHandler) {
  using T = OpponentFoulHandler;
  RegisterFoulHandlerFields(r);
  r.field("playerScript", &T::playerScript)
      .field("player1", &T::player1)
      .field("player2", &T::player2)
      .field("player3", &T::player3)
      .field("player4", &T::player4);
}

void OpponentFoulHandler::Start() {
  FindBall();
  playerScript = GetComponent<AI_MidfielderScript>();
}

void OpponentFoulHandler::Update() {
  if (FinishIfOver()) return;
  if (IsThrower(player1)) {
    if (GameManager::SharedObject().PlayerMadeFoul) {
      Throw();
    } else {
      FaceTheFoulSpot();
      Idle();
    }
  } else {
    TakeUpSpot();
  }
}

// The thrower does not wait for its team-mates: the throw starts on its
// first frame, and every later start is ignored by the throw itself.
void OpponentFoulHandler::Throw() {
  Transform* self = transform();
  TakeBallIfFree();
  HoldThrowPose();
  if (Distance(self->position(), FoulPosition()) > kOnTheSpot) self->setPosition(FoulPosition());
  StartSequence(PassTheBall());
}

void OpponentFoulHandler::TakeUpSpot() {
  const GameManager& gm = GameManager::SharedObject();
  for (int i = 0; i < 3; ++i)
    if (Receiver(i) == transform())
      transform()->setPosition(PlacementSpot(kComputerPlacement, i, gm.PlayerMadeFoul, gm.foulPosition));
  FaceTheFoulSpot();
  Idle();
}

Transform* OpponentFoulHandler::Receiver(int index) const {
  const Ref<Transform>* mates[] = {&player2, &player3, &player4};
  return mates[index]->get();
}

// The receiver is chosen when the throw starts, before the team-mates have
// taken up their spots; the thrower turns to it again as the ball leaves, so
// the ball goes where the receiver now stands.
Sequence OpponentFoulHandler::PassTheBall() {
  if (throwing) co_return;
  const int pick = Random::Range(0, 3);
  if (Transform* r = Receiver(pick)) Face(*transform(), r->position());
  throwing = true;
  co_await Wait(kWindUp);
  if (Transform* r = Receiver(pick)) Face(*transform(), r->position());
  Release();
}
