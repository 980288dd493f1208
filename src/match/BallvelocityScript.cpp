/*
 * Turns the ball's owner, or a free ball's speed, into a target distance and a direction, moves
 * camDistance that way at a fixed rate and copies it to the follow camera.
 */
#include "match/BallvelocityScript.h"

#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/FollowCamera.h"

using namespace platform;

REGISTER_COMPONENT(BallvelocityScript) {
  r.field("camDistance", &BallvelocityScript::camDistance);
}

void BallvelocityScript::Start() {
  bscript = GetComponent<BallScript>();
  maincamera = FindWithTag("MainCamera");
}

namespace {
// Each situation moves the distance toward its target from one side only.
enum class Toward { In, Out };
// The distance is left alone when it already lies beyond the target: at 15 after a human carrier,
// a slow free ball (20, In) keeps it at 15.
struct Step {
  float target;
  Toward way;
};
}  // namespace

void BallvelocityScript::Update() {
  BallScript* ball = bscript.get();
  if (!ball) return;
  Step step;
  if (Transform* owner = ball->ownerPlayer.get()) {
    bool human = owner->gameObject()->CompareTag("Player");
    step = human ? Step{kHumanCarrier, Toward::In} : Step{kOtherCarrier, Toward::Out};
  } else {
    Rigidbody* rb = GetComponent<Rigidbody>();
    float speed = rb ? Magnitude(rb->velocity()) : 0;
    step = speed > kFastSpeed ? Step{kFastFree, Toward::Out} : Step{kSlowFree, Toward::In};
  }
  float change = kRate * Time::deltaTime();
  // The last step is not clamped and may pass the target by less than one frame's change: at 60
  // frames a second, 15.05 becomes about 14.93 and stays there.
  if (step.way == Toward::In && camDistance > step.target) camDistance -= change;
  if (step.way == Toward::Out && camDistance < step.target) camDistance += change;
  if (GameObject* cam = maincamera.get())
    if (auto* follow = cam->GetComponent<FollowCamera>()) follow->distance = camDistance;
}
