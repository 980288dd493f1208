#include "match/BallScript.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "content/MatchTags.h"
#include "match/GameManager.h"
#include "opponents/AI_DefenderScript.h"
#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "players/Player.h"

using namespace platform;

namespace {
const char* const kHandTag = "Hand";

bool IsHand(const Transform* t) { return t && t->gameObject()->CompareTag(kHandTag); }

nlohmann::json Vec(Vector3 v) { return {v.x, v.y, v.z}; }

nlohmann::json WriteBallSection() {
  BallScript* ball = FindObjectOfType<BallScript>();
  if (!ball) return nullptr;
  Transform* owner = ball->ownerPlayer.get();
  Rigidbody* rb = ball->GetComponent<Rigidbody>();
  return {{"owner", owner ? nlohmann::json(owner->gameObject()->name) : nlohmann::json()},
          {"lastOwnerTag", ball->lastOwnerTag},
          {"isKicked", ball->isKicked},
          {"position", Vec(ball->transform()->position())},
          {"velocity", Vec(rb ? rb->velocity() : Vector3(0))}};
}

const bool kSection = [] {
  DumpSections::Add("ball", WriteBallSection);
  return true;
}();
}  // namespace

REGISTER_COMPONENT(BallScript) {
  r.field("isKicked", &BallScript::isKicked)
      .field("ownerPlayer", &BallScript::ownerPlayer)
      .field("lastOwnerTag", &BallScript::lastOwnerTag)
      .method("SetFree", &BallScript::SetFree)
      .method("PlaceOnInitialPositon", &BallScript::PlaceOnInitialPositon);
}

Rigidbody* BallScript::body() const { return GetComponent<Rigidbody>(); }

void BallScript::StopBody() const {
  if (Rigidbody* rb = body()) {
    rb->setVelocity(Vector3(0));
    rb->setAngularVelocity(Vector3(0));
  }
}

void BallScript::Awake() { gameObject()->name = match_tags::kBallName; }

void BallScript::Start() {
  ownerPlayer.reset();
  initialPosition = transform()->position();
}

void BallScript::SetOwnerIfPossible(Transform* owner) {
  if (!owner) return;
  if (ownerPlayer && IsHand(owner)) return;
  isKicked = false;  // even when the take fails below
  if (ownerPlayer) return;
  if (!(Time::time() - lastTime > kPickUpDelay)) return;
  StopBody();
  ownerPlayer = owner;
  lastOwnerTag = owner->gameObject()->tag;
  // A pick-up does not restart the take-over window.
}

void BallScript::SetOwner(Transform* owner) {
  if (!owner) return;
  if (ownerPlayer && IsHand(owner)) return;
  isKicked = false;
  if (!(Time::time() - lastTime > kTakeOverDelay)) return;
  StopBody();
  ownerPlayer = owner;
  lastOwnerTag = owner->gameObject()->tag;
  lastTime = Time::time();
}

void BallScript::SetFree() {
  ownerPlayer.reset();
  lastTime = Time::time();
}

void BallScript::PlaceOnInitialPositon() {
  StopBody();
  isKicked = false;
  ownerPlayer.reset();
  lastTime = Time::time();
  lastOwnerTag.clear();
  transform()->setPosition(initialPosition);
}

bool BallScript::OwnerIsMoving(const Transform& owner) const {
  const GameObject* go = owner.gameObject();
  if (go->CompareTag("Player")) {
    const Player* p = go->GetComponent<Player>();
    return p && p->isMoving;
  }
  if (go->CompareTag("ComputerPlayer")) {
    const AI_DefenderScript* ai = go->GetComponent<AI_DefenderScript>();
    return ai && ai->isMoving;
  }
  return false;
}

void BallScript::RollOffWhatItRestsOn() {
  Rigidbody* rb = body();
  if (!rb) return;
  const Vector3 p = transform()->position(), v = rb->velocity();
  const bool resting = p.y >= kRestingHeight && Magnitude(v) <= kRestingSpeed;
  resting_ = resting ? resting_ + Time::deltaTime() : 0;
  if (!(resting_ > kRestingTime)) return;
  resting_ = 0;
  // Toward the middle of the pitch, so it drops back into play.
  Vector3 in{-p.x, 0, -p.z};
  const float length = Magnitude(in);
  in = length > 1e-3f ? in / length : Vector3(1, 0, 0);
  rb->setVelocity(in * kRollOffSpeed + Vector3(0, v.y, 0));
}

void BallScript::CapSpeed() {
  if (Rigidbody* rb = body()) {
    Vector3 v = rb->velocity();
    float speed = Magnitude(v);
    if (speed > kMaxSpeed) rb->setVelocity(v * (kMaxSpeed / speed));
  }
}

// Before each physics step too: kicks land after Update, and at a low frame
// rate a frame's steps would carry every impulse of a frame uncapped (shots
// piled up over the stands and out of the stadium).
void BallScript::FixedUpdate() { CapSpeed(); }

void BallScript::Update() {
  const GameManager& gm = GameManager::SharedObject();
  Transform* self = transform();

  CapSpeed();

  // Play has stopped: nobody but a goalkeeper's hand keeps the ball.
  if (ownerPlayer && !gm.IsGameReady && !IsHand(ownerPlayer.get())) {
    lastTime = Time::time();
    ownerPlayer.reset();
  }

  if (Transform* owner = ownerPlayer.get()) {
    if (gm.OpponentMadeFoul || gm.PlayerMadeFoul || !gm.IsGameReady) {
      // A throw-in taker or a goalkeeper's hand holds it.
      self->setPosition(owner->position());
    } else {
      // Half a unit in front at the ball's own height: a pitched owner must
      // not lift the ball a little more every frame.
      // A ball taken in the air comes down to the feet at once, where a tackle reaches it.
      Vector3 at = owner->position(), fwd = owner->forward();
      float y = self->position().y;
      if (y > kRadius) y = std::max(kRadius, y - kCarrySettleSpeed * Time::deltaTime());
      self->setPosition({at.x + kCarryDistance * fwd.x, y, at.z + kCarryDistance * fwd.z});
      if (OwnerIsMoving(*owner))
        self->RotateAround(self->position(), owner->right(), kRollDegreesPerSecond * Time::deltaTime());
    }
    // The script moves an owned ball, not physics: it keeps no speed of its
    // own, so a released ball leaves with only its kick.
    StopBody();
  } else {
    RollOffWhatItRestsOn();
  }

  Vector3 p = self->position();
  if (p.y < kBelowGround) self->setPosition({p.x, kGroundRescueHeight, p.z});
}
