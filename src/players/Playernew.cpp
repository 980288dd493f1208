#include "players/Playernew.h"

#include "content/MatchTags.h"
#include "match/GameManager.h"
#include "match/MatchSettings.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Statics.h"
#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "players/Player.h"
#include "throwins/HandOver.h"
#include "throwins/PlayerFoulHandler.h"

using namespace platform;

namespace {
const char* const kPlayerTag = "Player";
const char* const kHighlightName = "Highlight";
constexpr float kHighlightHeight = 0.01f;

const bool kFlag = [] {
  Statics::AddFlag("Playernew.noControls", &Playernew::noControls);
  return true;
}();
}  // namespace

REGISTER_COMPONENT(Playernew) {
  r.field("barTexture", &Playernew::barTexture)
      .field("sprintButton", &Playernew::sprintButton)
      .field("passButton", &Playernew::passButton)
      .field("shootButton", &Playernew::shootButton)
      .field("tackleButton", &Playernew::tackleButton)
      .field("sprintButtonSel", &Playernew::sprintButtonSel)
      .field("passButtonSel", &Playernew::passButtonSel)
      .field("shootButtonSel", &Playernew::shootButtonSel)
      .field("tackleButtonSel", &Playernew::tackleButtonSel)
      .field("sprintButtonPressed", &Playernew::sprintButtonPressed)
      .field("passButtonPressed", &Playernew::passButtonPressed)
      .field("shootButtonPressed", &Playernew::shootButtonPressed)
      .field("tackleButtonPressed", &Playernew::tackleButtonPressed)
      .field("sprintButtonRect", &Playernew::sprintButtonRect)
      .field("passButtonRect", &Playernew::passButtonRect)
      .field("shootButtonRect", &Playernew::shootButtonRect)
      .field("tackleButtonRect", &Playernew::tackleButtonRect)
      .field("moveSpeed", &Playernew::moveSpeed)
      .field("isMoving", &Playernew::isMoving)
      .field("progress", &Playernew::progress)
      .field("theBall", &Playernew::theBall)
      .field("theBallScript", &Playernew::theBallScript)
      .field("players", &Playernew::players)
      .field("highlight", &Playernew::highlight)
      .field("initialPosition", &Playernew::initialPosition)
      .field("targetPosition", &Playernew::targetPosition)
      .field("playerType", &Playernew::playerType)
      .field("sprintStamina", &Playernew::sprintStamina)
      .field("lastTackleTime", &Playernew::lastTackleTime)
      .field("sprintbar", &Playernew::sprintbar)
      .field("acb", &Playernew::acb);
}

float Playernew::GetValue(float value) { return static_cast<float>(Input::screenHeight()) * value / 640; }

void Playernew::Start() {
  LayOutButtons();
  ShowEffect(false);
  lastTackleTime = Time::time();
  tackleRange = kTackleRange * match_settings::Scale().tackleReach;
  initialPosition = targetPosition = transform()->position();
  if (GameObject* h = Find(kHighlightName)) highlight = h->transform();
  if (GameObject* b = FindWithTag(match_tags::kBall)) {
    theBall = b;
    theBallScript = b->GetComponent<BallScript>();
  }
  players.clear();
  for (GameObject* go : FindAllWithTag(kPlayerTag)) players.emplace_back(go->transform());
  MapGamepad();
}

void Playernew::OnDestroy() { GamepadButtons::Unmap(this); }

bool Playernew::HasTheBall() const {
  const BallScript* ball = theBallScript.get();
  return ball && ball->ownerPlayer.get() == transform();
}

Transform* Playernew::ControllablePlayer() const {
  if (!theBall) return nullptr;
  if (HasTheBall()) return transform();
  return NearestToBall(transform(), theBall->transform(), players);
}

Vector3 Playernew::BallPosition() const {
  const GameObject* ball = theBall.get();
  return ball ? ball->transform()->position() : Vector3(0);
}

// The throw-in handler stands in for the `Player` beside this one; without
// that `Player` there is nobody to hand over for, and this player waits.
void Playernew::HandOverThrowIn() {
  Player* field = GetComponent<Player>();
  if (!field) return;
  field->setEnabled(false);
  for (PlayerFoulHandler* handler : gameObject()->GetComponents<PlayerFoulHandler>()) handler->setEnabled(true);
}

void Playernew::Update() {
  if (Input::GetKey(kPassKey)) StartSequence(PassTheBall());
  if (noControls) {
    StartClip(kIdle);
    return;
  }
  if (throwins::FoulPending()) {
    HandOverThrowIn();
    return;
  }
  BallScript* ball = theBallScript.get();
  if (!ball || !theBall) return;
  const GameManager& gm = GameManager::SharedObject();
  Transform* self = transform();

  if (Distance(BallPosition(), self->position()) < kPickUpRange && gm.IsGameReady) ball->SetOwnerIfPossible(self);
  isMoving = false;

  // No pause or half-time test here: the joystick is dead while play waits,
  // the touch buttons are not.
  // The election is asked again only after something here may have moved
  // a player or the ball; the tests between only read.
  Transform* chosen = ControllablePlayer();
  if (chosen == self) {
    if (Transform* h = highlight.get()) {
      Vector3 p = self->position();
      h->setPosition({p.x, kHighlightHeight, p.z});
    }
    Steer();
    ReadTouches();
    Sprint();
    chosen = ControllablePlayer();
  }

  // Home while play waits, whichever side kicks off.
  if (!isMoving && chosen == self && !HasTheBall() && !Playing(kTackled)) {
    MoveTowardsTheBall();
    chosen = ControllablePlayer();
  }
  if (chosen != self && !HasTheBall() && !Playing(kTackled)) MoveForward();

  if (!isMoving && !Playing(kIdle) && !Playing(kShot) && !Playing(kPass) && !Playing(kTackled)) StartClip(kIdle);
  if (!Playing(kRun) && isMoving && !Playing(kShot) && !Playing(kTackled)) StartClip(kRun);

  Vector3 p = self->position();
  self->setPosition({p.x, 0, p.z});
}

// The throw-in handler switches the `Player` beside this one on when it is
// done; control stays here.
void Playernew::LateUpdate() {
  if (throwins::FoulPending()) return;
  if (Player* field = GetComponent<Player>(); field && field->enabled()) field->setEnabled(false);
}

Animation* Playernew::Clips() const { return GetComponent<Animation>(); }

bool Playernew::Playing(const char* clip) const { return clips::IsPlaying(Clips(), clip, clips_); }

void Playernew::StartClip(const char* clip) {
  Animation* anim = Clips();
  if (anim && !clips::IsPlaying(anim, clip, clips_)) anim->Play(clip);
}

void Playernew::SetClipSpeed(const char* clip, float speed) {
  if (Animation* anim = Clips())
    if (AnimationState* s = anim->state(clip)) s->speed = speed;
}
