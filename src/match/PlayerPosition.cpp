/*
 * Runs the human kick-off from button to live play. OnGUI offers the button while play is stopped,
 * it is the human turn and the ball is in reach; a tap starts initialPass, which winds up, kicks
 * the ball and starts the clock, and gr then marks the game ready. That flag hides the button and
 * re-arms it for the next kick-off.
 */
#include "match/PlayerPosition.h"

#include "audio/AudioManager.h"
#include "content/MatchTags.h"
#include "match/BallScript.h"
#include "match/GameManager.h"
#include "match/InitGame.h"
#include "match/MatchStats.h"
#include "match/Manager.h"
#include "match/PauseController.h"
#include "platform/anim/Animation.h"
#include "platform/core/Registry.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "replay/GoalReplay.h"

using namespace platform;

REGISTER_COMPONENT(PlayerPosition) {
  r.field("passButtonStyle", &PlayerPosition::passButtonStyle)
      .field("InitialPositonTransform", &PlayerPosition::InitialPositonTransform)
      .field("SecondaryPositonTransform", &PlayerPosition::SecondaryPositonTransform)
      .field("InitialPosition", &PlayerPosition::InitialPosition)
      .field("SecondaryPosition", &PlayerPosition::SecondaryPosition)
      .field("passingPlayer", &PlayerPosition::passingPlayer)
      .field("dir", &PlayerPosition::dir)
      .field("ball", &PlayerPosition::ball);
}

float PlayerPosition::GetValue(float value) { return static_cast<float>(Input::screenHeight()) * value / 640; }

// Sizes scale with screen height and are measured from the right and bottom edges. On a 960 by 640
// screen the button is 110 pixels square with its corner at (810, 360).
Rect PlayerPosition::ButtonRect() {
  const float w = static_cast<float>(Input::screenWidth()), h = static_cast<float>(Input::screenHeight());
  return {w - GetValue(150), h - GetValue(150) - GetValue(130), GetValue(110), GetValue(110)};
}

void PlayerPosition::Start() {
  ball = FindWithTag(match_tags::kBall);
  if (Transform* t = InitialPositonTransform.get()) InitialPosition = t->position();
  if (Transform* t = SecondaryPositonTransform.get()) SecondaryPosition = t->position();
  // PlayerTurn is read here once; a later change of turn does not move the taker from this method.
  if (PlayerTurn) {
    transform()->setPosition(InitialPosition);
  } else if (Transform* t = SecondaryPositonTransform.get()) {
    transform()->setPosition(t->position());
  }
}

void PlayerPosition::OnGUI() {
  const GameManager& gm = GameManager::SharedObject();
  // Cleared only when play runs, so taps stay ignored through both the wind-up and the ready
  // delay.
  if (gm.IsGameReady) passing_ = false;
  if (PauseController::isPaused || Manager::pause || !PlayerTurn || gm.IsGameReady) return;
  // Never over the half-time or full-time panel.
  if (InitGame::matchcomplete || InitGame::halfComplete) return;
  if (GoalReplay::showing) return;  // a tap on the replay only ends it
  GameObject* b = ball.get();
  if (!b || Distance(transform()->position(), b->transform()->position()) >= kButtonReach) return;
  // The button is called before passing_ is tested, so it stays on the screen during the wind-up
  // even though taps do nothing.
  if (GUI::Button(ButtonRect(), passButtonStyle, "") && !passing_) {
    passing_ = true;
    StartSequence(initialPass());
  }
}

Sequence PlayerPosition::initialPass() {
  GameObject* b = ball.get();
  Transform* to = passingPlayer.get();
  // Without a receiver the pass has no direction; play still starts.
  Vector3 direction = b && to ? Normalized(to->position() - b->transform()->position()) : Vector3(0);
  if (auto* anim = GetComponent<Animation>(); anim && !anim->IsPlaying(kPassClip)) anim->Play(kPassClip);
  // The direction is fixed before this wait, so a receiver who moves meanwhile does not bend the
  // pass. The ball is looked up again afterwards because it may have gone by then.
  co_await Wait(kWindUp);
  if (GameObject* now = ball.get()) {
    // Let go as every pass does, so the taker cannot pick his own pass up
    // again when play starts a quarter second later.
    if (auto* script = now->GetComponent<BallScript>()) script->SetFree();
    match_stats::PassReleased(*transform());
    if (auto* body = now->GetComponent<Rigidbody>()) body->AddForce(direction * kPassImpulse, ForceMode::Impulse);
  }
  if (AudioManager* au = AudioManager::au.get()) au->PlayResumeWhistle();
  // The clock starts with the kick, 0.3 s after the tap, while play is marked ready 0.25 s later,
  // at about 0.55 s.
  GameManager::SharedObject().isTimeActive = true;
  Invoke<&PlayerPosition::gr>(kReadyDelay);
}

void PlayerPosition::gr() { GameManager::SharedObject().IsGameReady = true; }
