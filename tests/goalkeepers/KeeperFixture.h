#pragma once
// A goal mouth built in code: the ball (rigid body, no gravity, the match
// ball's mass) and keepers with the match scene's clip set, a hand tagged
// "Hand" and their goal kick switched off, on the game fixture's frames.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "GameExpect.h"
#include "GameRuntime.h"
#include "goalkeepers/GoalkeeperSave.h"
#include "goalkeepers/OpponentGolie.h"
#include "goalkeepers/OpponentGolieKick.h"
#include "goalkeepers/PlayerGolie.h"
#include "goalkeepers/PlayerGolieKick.h"
#include "goalkeepers/pg.h"
#include "match/BallScript.h"
#include "match/GameManager.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

enum class Keeper { Player, Opponent, Pg };

inline const char* KeeperName(Keeper k) {
  switch (k) {
    case Keeper::Player: return "PlayerGolie";
    case Keeper::Opponent: return "OpponentGolie";
    case Keeper::Pg: return "pg";
  }
  return "?";
}

inline std::ostream& operator<<(std::ostream& os, Keeper k) { return os << KeeperName(k); }

class KeeperFixture : public gametest::GameFixture {
 protected:
  static constexpr float kBallMass = 100;  // the match ball's: a goal kick leaves at the speed cap
  static constexpr float kBallRadius = 0.158f;
  static inline const platform::Vector3 kHumanSpot{-53.5f, 0, 0};
  static inline const platform::Vector3 kComputerSpot{53.5f, 0, 0};
  static inline const platform::Vector3 kMidfield{0, 0.11f, 0};  // far from both keepers

  void SetUp() override {
    GameFixture::SetUp();
    gm = &GameManager::SharedObject();
    ballObject = platform::CreateObject("Ball");
    ballObject->tag = "TheSoccerBall";
    ballObject->transform()->setPosition(kMidfield);
    body = ballObject->AddComponent<platform::Rigidbody>();
    body->useGravity = false;
    body->mass = kBallMass;
    ballCollider = ballObject->AddComponent<platform::SphereCollider>();
    ballCollider->radius = kBallRadius;
    ball = ballObject->AddComponent<BallScript>();
  }
  // A keeper as the match scene has it: the human one at -x facing +x, the
  // computer one at +x facing -x.
  GoalkeeperSave* AddKeeper(Keeper k) {
    switch (k) {
      case Keeper::Player: return AddKeeper<PlayerGolie, PlayerGolieKick>("PlayerGoalkeeper", kHumanSpot, 90);
      case Keeper::Opponent: return AddKeeper<OpponentGolie, OpponentGolieKick>("OpponentGoalkeeper", kComputerSpot, 270);
      case Keeper::Pg: return AddKeeper<pg, PlayerGolieKick>("PlayerGoalkeeper", kHumanSpot, 90);
    }
    return nullptr;
  }
  template <class Save, class Kick>
  GoalkeeperSave* AddKeeper(const std::string& name, platform::Vector3 at, float yaw) {
    platform::GameObject* go = platform::CreateObject(name);
    go->transform()->setPosition(at);
    go->transform()->setEulerAngles({0, yaw, 0});
    auto* anim = go->AddComponent<platform::Animation>();
    anim->clips = {platform::AnimSetRef{"keeper"}};
    platform::GameObject* hand = platform::CreateObject("LeftHand", go->transform());
    hand->tag = "Hand";
    hand->transform()->setLocalPosition({-0.25f, 0.84f, 0.06f});
    Save* save = go->AddComponent<Save>();
    save->LeftHand = hand->transform();
    go->AddComponent<Kick>()->setEnabled(false);
    return save;
  }

  static platform::Animation* Clips(const platform::Component* c) {
    return c->gameObject()->GetComponent<platform::Animation>();
  }
  static bool Playing(const platform::Component* c, const char* clip) { return Clips(c)->IsPlaying(clip); }
  static GoalKick* KickOf(const platform::Component* c) { return c->gameObject()->GetComponent<GoalKick>(); }
  static platform::Vector3 Position(const platform::Component* c) { return c->transform()->position(); }

  // Puts the game clock at `t`, past the ball's take-over windows.
  static void At(float t) { platform::Time::State().time = t; }

  void PlaceBall(platform::Vector3 at) {
    ballObject->transform()->setPosition(at);
    body->setVelocity({0, 0, 0});
  }
  platform::Vector3 BallPosition() const { return ballObject->transform()->position(); }
  // A free ball in flight from a shot.
  void Shot(platform::Vector3 at) {
    PlaceBall(at);
    ball->isKicked = true;
  }


  GameManager* gm = nullptr;
  platform::GameObject* ballObject = nullptr;
  platform::Rigidbody* body = nullptr;
  platform::SphereCollider* ballCollider = nullptr;
  BallScript* ball = nullptr;
};
