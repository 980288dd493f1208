#pragma once
// Human field players on a pitch built in code: a ball (rigid body without
// gravity or physics steps, heavy enough that a full shot stays under the
// speed cap, so velocity x mass reads back the impulse), the highlight, and
// players with timing-only clips. Input goes through InputFeed as the app's
// does, on the game fixture's frames.
#include <gtest/gtest.h>

#include <string>

#include "GameRuntime.h"
#include "match/BallScript.h"
#include "match/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiSystem.h"
#include "players/Player.h"

class PlayerFixture : public gametest::GameFixture {
 protected:
  static constexpr float kBallMass = 1000;
  static inline const platform::Vector3 kCentre{0, 0.158f, 0};

  void SetUp() override {
    using namespace platform;
    GameFixture::SetUp();
    gm = &GameManager::SharedObject();
    gm->IsGameReady = true;
    gm->IsFirstHalf = true;
    // Past the ball's take-over windows.
    At(10);

    ballObject = CreateObject("Ball");
    ballObject->tag = "TheSoccerBall";
    ballObject->transform()->setPosition(kCentre);
    body = ballObject->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->mass = kBallMass;
    ball = ballObject->AddComponent<BallScript>();
    highlight = CreateObject("Highlight")->transform();
    Frames();  // the ball's first frame: it frees itself and takes its starting spot
  }
  // A human field player facing +x, with the five clips (timing only).
  Player* AddPlayer(platform::Vector3 at, PlayerType type = PlayerType::AttackerLeft, const std::string& name = "Human",
                    float yaw = 90) {
    using platform::WrapMode;
    platform::GameObject* go = platform::CreateObject(name);
    go->tag = "Player";
    go->transform()->setPosition(at);
    go->transform()->setEulerAngles({0, yaw, 0});
    auto* anim = go->AddComponent<platform::Animation>();
    anim->AddClip(Player::kRun, 0.66f, WrapMode::Loop);
    anim->AddClip(Player::kIdle, 2, WrapMode::Loop);
    anim->AddClip(Player::kShot, 0.75f, WrapMode::Once);
    anim->AddClip(Player::kPass, 0.6f, WrapMode::Once);
    anim->AddClip(Player::kTackled, 1, WrapMode::Once);
    Player* p = go->AddComponent<Player>();
    p->playerType = type;
    p->sprintButton.id = "sprint";
    p->sprintButtonSel.id = "sprint_sel";
    p->passButton.id = "pass";
    p->passButtonSel.id = "pass_sel";
    p->shootButton.id = "shoot";
    p->shootButtonSel.id = "shoot_sel";
    p->tackleButton.id = "tackle";
    p->tackleButtonSel.id = "tackle_sel";
    p->barTexture.id = "bar";
    return p;
  }
  void Give(Player* p) { ball->ownerPlayer = p->transform(); }

  // Frames until the ball has been let go (at most `limit`); false if it never was.
  bool RunUntilReleased(int limit = 120) {
    for (int i = 0; i < limit; ++i) {
      Frames();
      if (!ball->ownerPlayer) return true;
    }
    return false;
  }
  static void At(float t) { platform::Time::State().time = t; }
  static float Now() { return platform::Time::time(); }

  // A touch at the middle of a GUI-space rectangle, in the platform's
  // bottom-left pixels.
  static platform::Vector2 Middle(const platform::Rect& r) {
    return {r.x + r.width / 2, kScreenH - (r.y + r.height / 2)};
  }
  static void Press(int id, platform::Vector2 at) { platform::InputFeed::TouchDown(id, at.x, at.y); }
  static void Release(int id, platform::Vector2 at) { platform::InputFeed::TouchUp(id, at.x, at.y); }
  // Down on one frame, up on the next.
  void Tap(int id, platform::Vector2 at) {
    Press(id, at);
    Frames();
    Release(id, at);
    Frames();
  }

  platform::Vector3 Impulse() const { return body->velocity() * kBallMass; }
  static bool Drew(const std::string& texture) {
    for (const auto& r : platform::GuiPass::Records())
      if (r.texture == texture) return true;
    return false;
  }
  static bool Playing(const Player* p, const char* clip) {
    const auto* anim = p->gameObject()->GetComponent<platform::Animation>();
    return anim && anim->IsPlaying(clip);
  }
  static platform::Vector3 Position(const platform::Component* c) { return c->transform()->position(); }
  static float Yaw(const platform::Component* c) { return c->transform()->eulerAngles().y; }

  static void ExpectAt(platform::Vector3 actual, platform::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }

  GameManager* gm = nullptr;
  platform::GameObject* ballObject = nullptr;
  platform::Rigidbody* body = nullptr;
  BallScript* ball = nullptr;
  platform::Transform* highlight = nullptr;
};
