#include "players/Player.h"

#include "content/MatchTags.h"
#include "match/GameManager.h"
#include "match/InitGame.h"
#include "match/MatchSettings.h"
#include "match/PauseController.h"
#include "opponents/Clips.h"
#include "match/PlayerPosition.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/Input.h"
#include "throwins/HandOver.h"
#include "throwins/PlayerFoulHandler.h"

using namespace platform;

namespace {
const char* const kPlayerTag = "Player";
const char* const kHighlightName = "Highlight";
// Where every player heads once the match is over.
const Vector3 kFullTimeSpot{-8.4f, 1, 2.6f};
constexpr float kHighlightHeight = 0.01f;
}  // namespace

REGISTER_COMPONENT(Player) {
  r.field("barTexture", &Player::barTexture)
      .field("sprintButton", &Player::sprintButton)
      .field("passButton", &Player::passButton)
      .field("shootButton", &Player::shootButton)
      .field("tackleButton", &Player::tackleButton)
      .field("sprintButtonSel", &Player::sprintButtonSel)
      .field("passButtonSel", &Player::passButtonSel)
      .field("shootButtonSel", &Player::shootButtonSel)
      .field("tackleButtonSel", &Player::tackleButtonSel)
      .field("sprintButtonPressed", &Player::sprintButtonPressed)
      .field("passButtonPressed", &Player::passButtonPressed)
      .field("shootButtonPressed", &Player::shootButtonPressed)
      .field("tackleButtonPressed", &Player::tackleButtonPressed)
      .field("sprintButtonRect", &Player::sprintButtonRect)
      .field("passButtonRect", &Player::passButtonRect)
      .field("shootButtonRect", &Player::shootButtonRect)
      .field("tackleButtonRect", &Player::tackleButtonRect)
      .field("moveSpeed", &Player::moveSpeed)
      .field("isMoving", &Player::isMoving)
      .field("progress", &Player::progress)
      .field("theBall", &Player::theBall)
      .field("theBallScript", &Player::theBallScript)
      .field("players", &Player::players)
      .field("highlight", &Player::highlight)
      .field("initialPosition", &Player::initialPosition)
      .field("targetPosition", &Player::targetPosition)
      .field("playerType", &Player::playerType)
      .field("sprintStamina", &Player::sprintStamina)
      .field("lastTackleTime", &Player::lastTackleTime);
}

float Player::GetValue(float value) { return static_cast<float>(Input::screenHeight()) * value / 640; }

void Player::Awake() { loadedAt_ = transform()->position(); }

void Player::Start() {
  LayOutButtons();
  lastTackleTime = Time::time();
  tackleRange = kTackleRange * match_settings::Scale().tackleReach;
  ChooseHome();

  if (GameObject* h = Find(kHighlightName)) highlight = h->transform();
  if (GameObject* b = FindWithTag(match_tags::kBall)) {
    theBall = b;
    theBallScript = b->GetComponent<BallScript>();
  }
  players.clear();
  for (GameObject* go : FindAllWithTag(kPlayerTag)) players.emplace_back(go->transform());
  MapGamepad();
}

// The kick-off taker is put on its spot by the kick-off positioning on its
// own first frame, which may come before this one: its home is the spot the
// scene gave it (its kick-off spot), so that it walks back to the centre
// before each of its side's kick-offs whichever half it is. Everyone else
// is at home where it stands on its first frame.
void Player::ChooseHome() {
  if (InitGame::halfComplete) {
    initialPosition = kFullTimeSpot;
    return;
  }
  Vector3 home = GetComponent<PlayerPosition>() ? loadedAt_ : transform()->position();
  initialPosition = home;
  targetPosition = home;
}

void Player::OnDestroy() { GamepadButtons::Unmap(this); }

bool Player::HasTheBall() const {
  const BallScript* ball = theBallScript.get();
  return ball && ball->ownerPlayer.get() == transform();
}

Transform* Player::ControllablePlayer() const {
  if (!theBall) return nullptr;
  if (HasTheBall()) return transform();
  return NearestToBall(transform(), theBall->transform(), players);
}

Vector3 Player::BallPosition() const {
  const GameObject* ball = theBall.get();
  return ball ? ball->transform()->position() : Vector3(0);
}

void Player::Update() {
  if (noControls) {
    StartClip(kIdle);
    return;
  }
  // A throw-in is the handler's; without one this player waits it out.
  if (throwins::FoulPending()) {
    throwins::HandOver<PlayerFoulHandler>(*this);
    return;
  }
  BallScript* ball = theBallScript.get();
  if (!ball || !theBall) return;  // no ball, nothing to play
  const GameManager& gm = GameManager::SharedObject();
  Transform* self = transform();

  if (Distance(BallPosition(), self->position()) < kPickUpRange && gm.IsGameReady) ball->SetOwnerIfPossible(self);
  isMoving = false;

  // The election is asked again only after something here may have moved
  // a player or the ball; the tests between only read.
  Transform* chosen = ControllablePlayer();
  if (chosen == self && !PauseController::isPaused && !InitGame::matchcomplete && !InitGame::halfComplete) {
    if (Transform* h = highlight.get()) {
      Vector3 p = self->position();
      h->setPosition({p.x, kHighlightHeight, p.z});
    }
    Steer();
    ReadTouches();
    Sprint();
    ReadKeys();
    chosen = ControllablePlayer();
  }

  // With no stick or key input the controllable player runs to the ball by
  // itself; before its side's kick-off it walks home.
  if (!isMoving && chosen == self && !HasTheBall() && !Playing(kTackled) && gm.IsGameReady) {
    MoveTowardsTheBall();
    chosen = ControllablePlayer();
  }
  if (!isMoving && chosen == self && !HasTheBall() && !Playing(kTackled) && !gm.IsGameReady &&
      PlayerPosition::PlayerTurn) {
    MoveTowardsTheBall();
    chosen = ControllablePlayer();
  }

  if (chosen != self && !HasTheBall() && !Playing(kTackled)) MoveForward();

  if (!isMoving && !Playing(kIdle) && !Playing(kShot) && !Playing(kPass) && !Playing(kTackled)) StartClip(kIdle);
  if (!Playing(kRun) && isMoving && !Playing(kShot) && !Playing(kTackled)) StartClip(kRun);

  Vector3 p = self->position();
  self->setPosition({p.x, 0, p.z});
}

Animation* Player::Clips() const { return GetComponent<Animation>(); }

bool Player::Playing(const char* clip) const { return clips::IsPlaying(Clips(), clip, clips_); }

void Player::StartClip(const char* clip) {
  Animation* anim = Clips();
  if (anim && !clips::IsPlaying(anim, clip, clips_)) anim->Play(clip);
}

void Player::SetClipSpeed(const char* clip, float speed) {
  if (Animation* anim = Clips())
    if (AnimationState* s = anim->state(clip)) s->speed = speed;
}
