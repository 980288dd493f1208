#pragma once
// Both sides on a pitch built in code: the ball (a rigid body without physics
// steps, so velocities read back as set), a touchline trigger, human players
// (Player with its throw-in handler beside it, switched off) and computer
// midfielders (likewise), each with a left hand and timing-only clips. Input
// goes through InputFeed; frames are 1/64 s so the clocks sum exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameRuntime.h"
#include "match/BallScript.h"
#include "match/GameManager.h"
#include "opponents/AI_MidfielderScript.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Gui.h"
#include "platform/ui/UiSystem.h"
#include "players/Player.h"
#include "throwins/FoulTriggerController.h"
#include "throwins/OpponentFoulHandler.h"
#include "throwins/PlayerFoulHandler.h"

class ThrowInFixture : public gametest::GameFixture {
 protected:

  struct Human {
    Player* field;
    PlayerFoulHandler* handler;
    platform::Transform* hand;
  };
  struct Midfielder {
    AI_MidfielderScript* field;
    OpponentFoulHandler* handler;
    platform::Transform* hand;
  };

  void SetUp() override {
    using namespace platform;
    GameFixture::SetUp();
    gm = &GameManager::SharedObject();
    gm->IsGameReady = true;
    Time::State().time = 10;  // past the ball's take-over windows

    ballObject = CreateObject("Ball");
    ballObject->tag = "TheSoccerBall";
    ballObject->transform()->setPosition({0, 0.16f, 0});
    body = ballObject->AddComponent<Rigidbody>();
    body->useGravity = false;
    ball = ballObject->AddComponent<BallScript>();
    ballCollider = ballObject->AddComponent<SphereCollider>();
    touchline = CreateObject("TouchlineTriggerNorth")->AddComponent<FoulTriggerController>();
    goal = CreateObject("HumanGoal")->transform();
    goal->setPosition({-55, 0, 0});
    wall1 = CreateObject("foulWall1");
    wall2 = CreateObject("foulWall2");
  }

  static platform::Animation* WithClips(platform::GameObject* go) {
    using platform::WrapMode;
    auto* anim = go->AddComponent<platform::Animation>();
    anim->AddClip("corriendo", 0.66f, WrapMode::Loop);
    anim->AddClip("reposo", 2, WrapMode::Loop);
    anim->AddClip("tiro", 0.75f, WrapMode::Once);
    anim->AddClip("pase", 0.6f, WrapMode::Once);
    anim->AddClip("entrada", 1, WrapMode::Once);
    anim->AddClip("pasos_atras", 0.8f, WrapMode::Loop);
    anim->AddClip("saque_banda", 1, WrapMode::Once);
    return anim;
  }
  static platform::Transform* AddHand(platform::GameObject* go) {
    platform::GameObject* hand = platform::CreateObject("LeftHand", go->transform());
    hand->transform()->setLocalPosition({-0.3f, 1.1f, 0.2f});
    return hand->transform();
  }
  template <class Handler>
  void Fill(Handler* h, platform::Transform* hand) {
    h->LeftHand = hand;
    h->foulWall1 = wall1->transform();
    h->foulWall2 = wall2->transform();
    h->setEnabled(false);  // as the scene has it: the field behaviour switches it on
  }

  // Humans in the order they are added are player1, player2, ...
  Human AddHuman(const std::string& name, platform::Vector3 at) {
    platform::GameObject* go = platform::CreateObject(name);
    go->tag = "Player";
    go->transform()->setPosition(at);
    go->transform()->setEulerAngles({0, 90, 0});
    WithClips(go);
    Human h{go->AddComponent<Player>(), go->AddComponent<PlayerFoulHandler>(), AddHand(go)};
    h.handler->passButton.id = "pass";
    h.handler->passButtonSel.id = "pass_sel";
    Fill(h.handler, h.hand);
    humans.push_back(h);
    return h;
  }
  // The side's four: player1 (the thrower) and three team-mates, linked on every handler.
  void AddComputerSide(std::vector<platform::Vector3> at = {{15, 0, 12}, {15, 0, -12}, {19, 0, -26}, {19, 0, 26}}) {
    for (platform::Vector3 p : at) {
      platform::GameObject* go = platform::CreateObject("Opponent");
      go->tag = "AIMidfiielder";
      go->transform()->setPosition(p);
      go->transform()->setEulerAngles({0, 270, 0});
      WithClips(go);
      auto* ai = go->AddComponent<AI_MidfielderScript>();
      ai->goal = goal;
      Midfielder m{ai, go->AddComponent<OpponentFoulHandler>(), AddHand(go)};
      Fill(m.handler, m.hand);
      computer.push_back(m);
    }
    for (Midfielder& m : computer) {
      m.handler->player1 = computer[0].field->transform();
      m.handler->player2 = computer[1].field->transform();
      m.handler->player3 = computer[2].field->transform();
      m.handler->player4 = computer[3].field->transform();
    }
  }
  // A standard set: four humans and the computer's four midfielders.
  void AddBothSides() {
    AddHuman("HomeAttackerLeft", {-1, 0, 0});
    AddHuman("HomeAttackerRight", {-1, 0, -9});
    AddHuman("HomeMidfielderLeft", {-14, 0, 9});
    AddHuman("HomeMidfielderRight", {-14, 0, -9});
    AddComputerSide();
  }

  // The ball enters the touchline volume at `at`, last touched by `lastTag`.
  void Cross(platform::Vector3 at, const std::string& lastTag) {
    ballObject->transform()->setPosition(at);
    ball->lastOwnerTag = lastTag;
    touchline->OnTriggerEnter(*ballCollider);
  }

  // Frames until the ball is let go (at most `limit`); the count, or -1.
  int FramesUntilReleased(int limit) {
    for (int i = 1; i <= limit; ++i) {
      Frames();
      if (!ball->ownerPlayer) return i;
    }
    return -1;
  }

  static void Hold(float horizontal) { platform::InputFeed::SetJoystick(horizontal, 0); }
  // A GUI-space point in the platform's bottom-left pixels.
  static platform::Vector2 Screen(platform::Vector2 gui) { return {gui.x, kScreenH - gui.y}; }
  static platform::Vector2 Middle(const platform::Rect& r) {
    return Screen({r.x + r.width / 2, r.y + r.height / 2});
  }
  static void Press(int id, platform::Vector2 at) { platform::InputFeed::TouchDown(id, at.x, at.y); }
  static void Release(int id, platform::Vector2 at) { platform::InputFeed::TouchUp(id, at.x, at.y); }

  static std::vector<std::string> Drawn() {
    std::vector<std::string> out;
    for (const auto& r : platform::GuiPass::Records()) out.push_back(r.texture);
    return out;
  }
  static bool Playing(const platform::Component* c, const char* clip) {
    const auto* anim = c->gameObject()->GetComponent<platform::Animation>();
    return anim && anim->IsPlaying(clip);
  }
  static platform::Vector3 Position(const platform::Component* c) { return c->transform()->position(); }
  static float Yaw(const platform::Component* c) { return c->transform()->eulerAngles().y; }
  platform::Vector3 BallVelocity() const { return body->velocity(); }
  platform::Transform* BallOwner() const { return ball->ownerPlayer.get(); }
  static void ExpectAt(platform::Vector3 actual, platform::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
  static bool Pending() {
    const GameManager& g = GameManager::SharedObject();
    return g.OpponentMadeFoul || g.PlayerMadeFoul;
  }

  GameManager* gm = nullptr;
  platform::GameObject* ballObject = nullptr;
  platform::Rigidbody* body = nullptr;
  BallScript* ball = nullptr;
  platform::SphereCollider* ballCollider = nullptr;
  FoulTriggerController* touchline = nullptr;
  platform::Transform* goal = nullptr;
  platform::GameObject* wall1 = nullptr;
  platform::GameObject* wall2 = nullptr;
  std::vector<Human> humans;
  std::vector<Midfielder> computer;
};
