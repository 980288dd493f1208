/*
 * Times how long the ball's isKicked flag stays set and puts the ball back at returnAfter; a flag
 * cleared sooner restarts the count.
 */
#include "players/PracticeBallReturn.h"

#include "platform/core/Registry.h"
#include "platform/core/Time.h"

REGISTER_COMPONENT(PracticeBallReturn) {
  r.field("ball", &PracticeBallReturn::ball).field("returnAfter", &PracticeBallReturn::returnAfter);
}

void PracticeBallReturn::Update() {
  BallScript* b = ball.get();
  if (!b || !b->isKicked) {
    kickedFor_ = 0;
    return;
  }
  kickedFor_ += platform::Time::deltaTime();
  if (kickedFor_ < returnAfter) return;
  kickedFor_ = 0;
  b->PlaceOnInitialPositon();
}
