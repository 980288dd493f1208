#pragma once
// A pitch built in code: the ball (rigid body, no gravity, mass 100 so pass
// impulses stay under the ball's speed cap), the computer side's goal at
// -x, and computer and human players placed by hand. Frames are 1/64 s, so
// the game clock sums exactly.
#include <gtest/gtest.h>

#include "GameRuntime.h"

#include <string>

#include "GameExpect.h"
#include "match/BallScript.h"
#include "match/GameManager.h"
#include "opponents/AI_DefenderScript.h"
#include "opponents/AI_MidfielderScript.h"
#include "opponents/AI_Striker.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"

enum class Line { Defender, Midfielder, Striker };

inline const char* LineName(Line l) {
  switch (l) {
    case Line::Defender: return "Defender";
    case Line::Midfielder: return "Midfielder";
    case Line::Striker: return "Striker";
  }
  return "?";
}

inline const char* LineTag(Line l) {
  switch (l) {
    case Line::Defender: return "AIDefender";
    case Line::Midfielder: return "AIMidfiielder";
    case Line::Striker: return "AIStriker";
  }
  return "?";
}

class OpponentFixture : public gametest::GameFixture {
 protected:
  static constexpr float kBallMass = 100;
  static inline const platform::Vector3 kBallAway{-100, 0.11f, 100};
  static constexpr const char* kTeamName = "Opponent";  // the computer side shares one object name

  void SetUp() override {
    platform::Debug::SetEcho(false);
    platform::Runtime::Get().Reset();
    platform::Debug::Clear();
    // Clips advance as in the app, after LateUpdate.
    platform::Runtime::Get().hooks.animate = [] { platform::AnimationSystem::Advance(platform::Time::deltaTime()); };
    gm = &GameManager::SharedObject();
    gm->IsGameReady = true;
    ballObject = platform::CreateObject("SoccerBall");
    ballObject->tag = "TheSoccerBall";
    // Off the pitch and outside every line's zones until a test places it.
    ballObject->transform()->setPosition(kBallAway);
    body = ballObject->AddComponent<platform::Rigidbody>();
    body->useGravity = false;
    body->mass = kBallMass;
    ball = ballObject->AddComponent<BallScript>();
    goal = platform::CreateObject("HumanGoal")->transform();
    goal->setPosition({-55, 0, 0});
  }

  // A computer player; yaw 270 faces -x, toward the human goal.
  OpponentFieldPlayer* Add(Line line, platform::Vector3 at, float yaw = 270, const std::string& name = kTeamName) {
    platform::GameObject* go = platform::CreateObject(name);
    go->tag = LineTag(line);
    go->transform()->setPosition(at);
    go->transform()->setEulerAngles({0, yaw, 0});
    OpponentFieldPlayer* p = nullptr;
    switch (line) {
      case Line::Defender: p = go->AddComponent<AI_DefenderScript>(); break;
      case Line::Midfielder: p = go->AddComponent<AI_MidfielderScript>(); break;
      case Line::Striker: p = go->AddComponent<AI_Striker>(); break;
    }
    p->goal = goal;
    return p;
  }
  // The players' clips, timing only.
  static platform::Animation* WithClips(platform::GameObject* go) {
    using platform::WrapMode;
    auto* anim = go->AddComponent<platform::Animation>();
    anim->AddClip("corriendo", 0.8f, WrapMode::Loop);
    anim->AddClip("reposo", 2, WrapMode::Loop);
    anim->AddClip("tiro", 0.6f, WrapMode::Once);
    anim->AddClip("pase", 0.6f, WrapMode::Once);
    anim->AddClip("entrada", 1, WrapMode::Once);
    anim->AddClip("pasos_atras", 1, WrapMode::Loop);
    return anim;
  }
  static platform::Animation* Clips(const platform::Component* c) {
    return c->gameObject()->GetComponent<platform::Animation>();
  }
  platform::Transform* AddHuman(platform::Vector3 at, const std::string& name = "Human") {
    platform::GameObject* go = platform::CreateObject(name);
    go->tag = "Player";
    go->transform()->setPosition(at);
    return go->transform();
  }

  // Puts the game clock at `t`, past the ball's take-over windows.
  static void At(float t) { platform::Time::State().time = t; }

  void PlaceBall(platform::Vector3 at) {
    ballObject->transform()->setPosition(at);
    body->setVelocity({0, 0, 0});
  }
  void GiveBall(OpponentFieldPlayer* p) { ball->ownerPlayer = p->transform(); }
  platform::Vector3 BallPosition() const { return ballObject->transform()->position(); }
  static platform::Vector3 Position(const platform::Component* c) { return c->transform()->position(); }

  static size_t SequencesInFlight() { return platform::Runtime::Get().scheduler().sequenceCount(); }

  GameManager* gm = nullptr;
  platform::GameObject* ballObject = nullptr;
  platform::Rigidbody* body = nullptr;
  BallScript* ball = nullptr;
  platform::Transform* goal = nullptr;
};

